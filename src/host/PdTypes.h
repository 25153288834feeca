// Texts, text lists and variants as the host passes them: UTF-16 code units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#if defined(_WIN32) && defined(CUIKIT_BUILDING)
#define CUIKIT_API __declspec(dllexport)
#elif defined(_WIN32)
#define CUIKIT_API __declspec(dllimport)
#elif defined(CUIKIT_BUILDING)
#define CUIKIT_API __attribute__((visibility("default")))
#else
#define CUIKIT_API
#endif

using PdChar = char16_t;

// A wide text; never null. Parameters elsewhere are `const PdChar*` and may be null.
class CUIKIT_API PdString {
 public:
  PdString() = default;
  PdString(const PdChar* text);  // null gives the empty text
  PdString(std::u16string text) : m_text(std::move(text)) {}
  PdString(std::u16string_view text) : m_text(text) {}
  PdString(const PdChar* text, size_t length) : m_text(text, length) {}

  static PdString fromUtf8(std::string_view utf8);
  std::string toUtf8() const;

  const PdChar* constPtr() const { return m_text.c_str(); }
  // A writable buffer of n code units; the text is cut at the first zero afterwards
  // by releaseBuffer, or keeps length n.
  PdChar* getBuffer(size_t n);
  void releaseBuffer();
  bool isEmpty() const { return m_text.empty(); }
  size_t getLength() const { return m_text.size(); }
  const std::u16string& str() const { return m_text; }
  std::u16string_view view() const { return m_text; }

  PdString& operator+=(const PdString& other) {
    m_text += other.m_text;
    return *this;
  }
  PdString& operator+=(const PdChar* other);
  friend PdString operator+(PdString a, const PdString& b) { return a += b; }
  friend PdString operator+(PdString a, const PdChar* b) { return a += b; }
  friend bool operator==(const PdString& a, const PdString& b) { return a.m_text == b.m_text; }
  friend bool operator!=(const PdString& a, const PdString& b) { return a.m_text != b.m_text; }
  friend bool operator<(const PdString& a, const PdString& b) { return a.m_text < b.m_text; }

 private:
  std::u16string m_text;
};

using PdStringArray = std::vector<PdString>;
template <class T>
using PdArray = std::vector<T>;

// The value of an XML attribute or text: empty, a string or a 32-bit integer.
class CUIKIT_API PdVariant {
 public:
  enum class Kind { Empty, String, Int32 };
  PdVariant() = default;
  explicit PdVariant(const PdString& text) { setString(text); }
  explicit PdVariant(int32_t value) { setInt32(value); }

  void setString(const PdString& text) {
    m_kind = Kind::String;
    m_text = text;
  }
  void setInt32(int32_t value) {
    m_kind = Kind::Int32;
    m_int = value;
  }
  void clear() {
    m_kind = Kind::Empty;
    m_text = PdString();
  }
  bool isString() const { return m_kind == Kind::String; }
  bool isInt32() const { return m_kind == Kind::Int32; }
  Kind kind() const { return m_kind; }
  const PdString& getString() const { return m_text; }
  int32_t getInt32() const { return m_int; }

 private:
  Kind m_kind = Kind::Empty;
  PdString m_text;
  int32_t m_int = 0;
};
