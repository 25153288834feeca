// The field frame itself: the order the dumper writes and the builder sets, and the builder's
// own errors (refused values, kept numbers), on a small element of the test's own.
#include <gtest/gtest.h>

#include "json/JsonFields.h"

using namespace cuikit;

namespace {

// Setting the macro clears Blank, the way the macro cells of the model do.
struct Cell {
  PdString macro;
  int32_t blank = 0;
  int32_t width = -1;
  PdString getMacro() const { return macro; }
  void setMacro(const PdChar* text) {
    macro = PdString(text);
    blank = 0;
  }
  int32_t getBlank() const { return blank; }
  void setBlank(int32_t value) { blank = value; }
  int32_t getWidth() const { return width; }
  bool setWidth(int32_t value) {
    if (value < 50) return false;
    width = value;
    return true;
  }
};

template <class IO>
void describeCell(IO& io, Cell* cell) {
  io.later([&io, cell] { io.integer("blank", FIELD(cell, Blank)); });
  io.text("macro", FIELD(cell, Macro));
  io.integer("width", FIELD(cell, Width), Refusal{"the width", "it must be 50 or more", -1});
  io.kept("flag", [] { return 7; });
}

Json dumpOf(Cell& cell) {
  Json out = Json::object();
  JsonDumper io(out);
  describeCell(io, &cell);
  return out;
}

std::vector<CuikitFinding> buildInto(Cell& cell, const char* description) {
  BuildErrors errors;
  Json json = Json::parse(description);
  {
    BuildObject object(json, "", errors);
    JsonBuilder::walk(object, &cell, describeCell<JsonBuilder>);
  }
  return errors.list();
}

TEST(JsonFieldsTest, DumpsInDescribedOrderAndBuildsBackTheSameCell) {
  Cell cell;
  cell.setMacro(u"MM_LINE");
  cell.blank = 1;
  cell.width = 120;
  Json dump = dumpOf(cell);
  // A field left for later is dumped where it is described.
  EXPECT_EQ(dump.dump(), R"({"blank":1,"macro":"MM_LINE","width":120,"flag":7})");
  Cell back;
  EXPECT_TRUE(buildInto(back, dump.dump().c_str()).empty());
  EXPECT_EQ(dumpOf(back), dump);
}

TEST(JsonFieldsTest, BuilderSetsLaterFieldsAfterTheRest) {
  Cell cell;
  ASSERT_TRUE(buildInto(cell, R"({"blank": 1, "macro": "M"})").empty());
  EXPECT_EQ(cell.blank, 1);  // set after the macro, which would have cleared it
}

TEST(JsonFieldsTest, BuilderErrors) {
  struct Case {
    const char* description;
    const char* place;    // empty: no error
    const char* message;  // the whole message
  };
  const Case cases[] = {
      {R"({"width": 20})", "/width", "the width 20 is refused: it must be 50 or more"},
      {R"({"width": -1})", "", ""},  // the value that stands for "not set"
      {R"({"width": 60})", "", ""},
      {R"({"flag": 8})", "/flag", "is kept by the model and cannot be set; expected 7"},
      {R"({"flag": 7})", "", ""},
      {R"({"blank": "x"})", "/blank", "expected a whole number"},
      {R"({"other": 1})", "/other", "unknown key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    Cell cell;
    std::vector<CuikitFinding> errors = buildInto(cell, c.description);
    if (!*c.place) {
      EXPECT_TRUE(errors.empty());
      continue;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].place, c.place);
    EXPECT_EQ(errors[0].message, c.message);
  }
  Cell kept;
  buildInto(kept, R"({"width": -1})");
  EXPECT_EQ(kept.width, -1);
}

}  // namespace
