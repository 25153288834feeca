// The XML document filer: one filer holds one document; nodes belong to their filer.
#pragma once

#include "PdTypes.h"

class CUIKIT_API CKvUtXmlNode {
 public:
  virtual ~CKvUtXmlNode() = default;
  virtual PdString getName() const = 0;
  virtual std::string getNarrowName() const = 0;
  virtual PdString getText() const = 0;
  virtual bool setText(const PdVariant& value) = 0;
  // False when absent; the value is a string variant when present.
  virtual bool getAttribute(const PdChar* name, PdVariant& value) const = 0;
  virtual bool setAttribute(const PdChar* name, const PdVariant& value) = 0;
  virtual CKvUtXmlNode* addChild(const PdChar* name, const PdChar* nameSpace) = 0;
  virtual int32_t getChildCount() = 0;
  // First child element of that name, ignoring case (an exact match first).
  virtual CKvUtXmlNode* findChild(const PdChar* name) = 0;
  virtual CKvUtXmlNode* getChild(int32_t index) = 0;
};

class CUIKIT_API CKvUtXmlFiler {
 public:
  static CKvUtXmlFiler* createInstance();
  static void destroyInstance(CKvUtXmlFiler* filer);

  virtual ~CKvUtXmlFiler() = default;
  virtual bool load(const PdChar* path) = 0;
  virtual bool save(const PdChar* path) = 0;
  virtual void setDeclaration(const PdChar* target, const PdChar* data) = 0;
  virtual void addComment(const PdChar* text) = 0;
  virtual CKvUtXmlNode* getRootNode() = 0;
  virtual CKvUtXmlNode* createRootNode(const PdChar* name, const PdChar* nameSpace) = 0;
  // True keeps text nodes made only of white space when loading.
  virtual void setLoadOption(bool keepWhitespaceText) = 0;
  virtual bool getLoadOption() const = 0;
};
