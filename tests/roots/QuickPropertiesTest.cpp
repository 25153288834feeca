/*
 * Tests the quick-properties tree of a section: object types hold lists, lists hold categories,
 * categories hold property sets, and those hold properties. The tests build the tree with the
 * create calls or the XML reader, then check lookups, modified flags, copies or the written file.
 * Only some changes below the root reach the root's flag, so a test clears it with
 * setModified(false) just before the step it measures. Nodes from the create calls are used as
 * plain pointers and not deleted here, while roots from createEmpty belong to the caller.
 */
#include "roots/QuickProperties.h"

#include "roots/QuickPropertiesFormat.h"
#include "roots/QuickPropertiesImpl.h"
#include "roots/RootsTestSupport.h"
#include "section/MenuGroup.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

class QuickPropertiesTest : public HostTest {
 protected:
  // Fetched from the fixture's own section, which is new for each test, so no test sees the nodes
  // or flags of another.
  CQuickPropertiesRoot* root() { return section->getMenuGroup()->getQuickPropertiesRoot(); }
  // One element at every level, each created in the one above.
  struct Chain {
    // The order of these fields is the order in which the tests unpack the chain with structured
    // bindings, so a swap here would give those names to other levels.
    CKvQuickObjectType* type;
    CKvQuickProperties* list;
    CKvQuickObjectPropertyCategory* category;
    CKvSubQuickProperties* props;
    CKvQuickObjectProperty* property;
  };
  // Index -1 appends, so on an empty root each level ends up with exactly one element, at index 0.
  Chain chain() {
    Chain c{};
    c.type = root()->createObjectTypeAt(-1, u"QP");
    c.list = c.type->createQuickPropertiesAt(-1);
    c.category = c.list->createCategoryAt(-1);
    c.props = c.category->createSubQuickPropertiesAt(-1);
    c.property = c.props->createPropertyAt(-1);
    return c;
  }
  SectionPtr section;
};

TEST_F(QuickPropertiesTest, ObjectTypeThroughTheRootHasItsDefaults) {
  CKvQuickObjectType* type = root()->createObjectTypeAt(-1, u"QP_LINE");
  EXPECT_EQ(type->getMajorVersion(), 18);
  EXPECT_EQ(type->getMinorVersion(), 2);
  EXPECT_EQ(type->getUserVersion(), 0);
  EXPECT_EQ(type->getNameXlate(), 1);
  EXPECT_EQ(u8(type->getNameUID()), "QP_LINE");
  EXPECT_EQ(type->getTypeFlag(), 0);
  EXPECT_EQ(type->getQuickPropertiesCount(), 0);
  // Insert at an index in range, append otherwise.
  CKvQuickObjectType* front = root()->createObjectTypeAt(0, u"QP_FRONT");
  // Index 7 lies past the two types present, so this one is appended and ends up at index 2, where
  // the lookup below finds it.
  root()->createObjectTypeAt(7, u"QP_BACK");
  EXPECT_EQ(root()->getObjectTypeAt(0), front);
  EXPECT_EQ(root()->getObjectTypeAt(1), type);
  EXPECT_EQ(root()->findObjectTypeByNameUID(u"qp_back"), root()->getObjectTypeAt(2));
  EXPECT_EQ(root()->findObjectTypeByNameUID(nullptr), nullptr);
  EXPECT_EQ(root()->findObjectTypeByNameUID(u""), nullptr);
}

TEST_F(QuickPropertiesTest, LookupsFollowTheirCaseRules) {
  CKvQuickObjectType* type = root()->createObjectTypeAt(-1, u"QP_LINE");
  type->setQuickClassName(u"LineEntity");
  CKvQuickProperties* list = type->createQuickPropertiesAt(-1);
  CKvQuickObjectPropertyCategory* general = list->createCategoryAt(-1);
  general->setName(u"General");
  general->setCategoryId(3);
  CKvSubQuickProperties* props = general->createSubQuickPropertiesAt(-1);
  CKvQuickObjectProperty* color = props->createPropertyAt(-1);
  color->setDispid(62);
  color->setName(u"Color");

  // Class names and name UIDs of object types compare without case, while category and property
  // names compare exactly, which is why the lower-case queries on the list and on props answer
  // null.
  EXPECT_EQ(root()->findObjectTypeByClassName(u"lineentity"), type);
  EXPECT_EQ(list->findCategoryByName(u"general"), nullptr);
  // The object type looks through its own lists, so a caller can find a category without knowing
  // which list holds it.
  EXPECT_EQ(type->findCategoryByName(u"General"), general);
  EXPECT_EQ(type->findCategoryById(3), general);
  EXPECT_EQ(type->findCategoryById(4), nullptr);
  // Number and name must both match: 62 is right here, but the different case of the name makes it
  // a miss.
  EXPECT_EQ(props->findProperty(62, u"color"), nullptr);
  EXPECT_EQ(props->findProperty(62, u"Color"), color);
  props->removePropertyByDispidName(62, u"Color");
  EXPECT_EQ(props->getPropertyCount(), 0);
}

TEST_F(QuickPropertiesTest, IndexedGettersAnswerNullOutOfRange) {
  auto [type, list, category, props, property] = chain();
  EXPECT_EQ(props->getPropertyAt(0), property);
  // With one element at each level only index 0 is valid; 1 is the count itself, the nearest index
  // past the end.
  for (int32_t index : {-1, 1, INT32_MAX}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(root()->getObjectTypeAt(index), nullptr);
    EXPECT_EQ(type->getQuickPropertiesAt(index), nullptr);
    EXPECT_EQ(list->getCategoryAt(index), nullptr);
    EXPECT_EQ(category->getSubQuickPropertiesAt(index), nullptr);
    EXPECT_EQ(props->getPropertyAt(index), nullptr);
  }
}

TEST_F(QuickPropertiesTest, EmptyNameClearsItsUIDAtEveryLevel) {
  auto [type, list, category, props, property] = chain();
  // The category and the property get a UID first, because one that was empty from the start would
  // pass without proving that setName cleared it. The type already has QP from chain().
  category->setNameUID(u"C");
  property->setNameUID(u"P");
  type->setName(u"");
  category->setName(u"");
  property->setName(u"");
  EXPECT_EQ(u8(type->getNameUID()), "");
  EXPECT_EQ(u8(category->getNameUID()), "");
  EXPECT_EQ(u8(property->getNameUID()), "");
}

TEST_F(QuickPropertiesTest, ThreeMarkingRules) {
  auto [type, list, category, props, property] = chain();
  EXPECT_TRUE(root()->isModified());  // rule 1: the root's own list change
  // Clears the mark left by building the chain. The flags of the nodes below stay set, as the next
  // checks show.
  root()->setModified(false);

  // Rule 3: own flags, nobody aggregates them, and some setters raise nothing.
  EXPECT_TRUE(list->isModified());
  EXPECT_TRUE(category->isModified());
  EXPECT_TRUE(props->isModified());
  // The three containers were marked by creating a child in them; the property has had nothing
  // done to it yet.
  EXPECT_FALSE(property->isModified());
  property->setDispid(5);
  property->setCompareByGuid(1);
  // The two setters above change the value without raising the flag; setNameXlate is the one that
  // raises it.
  EXPECT_FALSE(property->isModified());
  property->setNameXlate(0);
  EXPECT_TRUE(property->isModified());
  CKvQuickObjectPropertyCategory* fresh = list->createCategoryAt(-1);
  fresh->setCategoryId(9);
  EXPECT_FALSE(fresh->isModified());
  fresh->setName(u"Misc");
  EXPECT_TRUE(fresh->isModified());
  CKvQuickObjectProperty* copied = props->createPropertyAt(-1);
  copied->copyFrom(property);
  // copyFrom does not carry the flag over: the source property is marked at this point, its copy
  // is not.
  EXPECT_FALSE(copied->isModified());
  EXPECT_FALSE(root()->isModified());

  // Rule 2: object types mark the root; the host fields mark nothing.
  type->setHostValue(3);
  type->setHostText(u"x");
  // getHostText gives a reference, so the text can be replaced without a setter being called.
  type->getHostText() = PdString(u"y");
  EXPECT_FALSE(root()->isModified());
  EXPECT_EQ(u8(type->getHostText()), "y");
  type->setQuickClassName(u"Circle");
  EXPECT_TRUE(root()->isModified());
  EXPECT_TRUE(section->isModified());
}

TEST_F(QuickPropertiesTest, ObjectTypeWithoutOwnerMarksNothing) {
  // Made directly with a null owner, so its setters have no root to report to and must work
  // without one.
  CKvQuickObjectTypeImpl loose(nullptr);
  loose.setName(u"Line");
  loose.createQuickPropertiesAt(-1);
  EXPECT_EQ(u8(loose.getName()), "Line");
  EXPECT_FALSE(root()->isModified());
  std::unique_ptr<CQuickPropertiesRoot> empty(root()->createEmpty());
  // A root from createEmpty is separate from the section's own root but still names the same
  // section as owner.
  EXPECT_EQ(empty->getOwner(), section.get());
}

TEST_F(QuickPropertiesTest, CopiesAreDeepAndLeaveTheHostFields) {
  CKvQuickObjectType* type = root()->createObjectTypeAt(-1, u"QP");
  type->setHostValue(7);
  type->setHostText(u"host");
  type->createQuickPropertiesAt(-1)->createCategoryAt(-1)->setName(u"General");
  type->createQuickPropertiesAt(-1);

  std::unique_ptr<CQuickPropertiesRoot> copy(root()->createEmpty());
  copy->copyFrom(root());
  ASSERT_EQ(copy->getObjectTypeCount(), 1);
  CKvQuickObjectType* twin = copy->getObjectTypeAt(0);
  EXPECT_NE(twin, type);
  EXPECT_EQ(twin->getQuickPropertiesCount(), 2);
  // Different pointers show that the lists were cloned, so a later change in the copy cannot reach
  // the source.
  EXPECT_NE(twin->getQuickPropertiesAt(0), type->getQuickPropertiesAt(0));
  EXPECT_EQ(u8(twin->getQuickPropertiesAt(0)->getCategoryAt(0)->getName()), "General");
  // The source holds 7 and "host"; the twin keeps its initial 0 and empty text.
  EXPECT_EQ(twin->getHostValue(), 0);
  EXPECT_EQ(u8(twin->getHostText()), "");
  EXPECT_TRUE(copy->isModified());
}

TEST_F(QuickPropertiesTest, ReaderDefaultsAndWriterShape) {
  // The tags A, B, C, Cat and P are arbitrary, yet they read as three types, a category and two
  // properties.
  fs::path path = write("qp.cui",
                        "<QuickPropertiesRoot><A/><B><ModifiedRev MajorVersion=\"3\"/>"
                        "<QuickProperties><Cat><QuickProperties><P CompareByGuid=\"TRUE\"/><P/>"
                        "</QuickProperties></Cat></QuickProperties></B><C/></QuickPropertiesRoot>");
  Fragment doc = parse(path);
  ASSERT_TRUE(readQuickPropertiesRoot(doc.root(), root()));
  ASSERT_EQ(root()->getObjectTypeCount(), 3);
  // A has no ModifiedRev and keeps major version 18. B has one with only MajorVersion, so its
  // minor version reads as 0, not as the default 2.
  EXPECT_EQ(root()->getObjectTypeAt(0)->getMajorVersion(), 18);
  EXPECT_EQ(root()->getObjectTypeAt(1)->getMajorVersion(), 3);
  EXPECT_EQ(root()->getObjectTypeAt(1)->getMinorVersion(), 0);
  CKvQuickObjectPropertyCategory* category =
      root()->getObjectTypeAt(1)->getQuickPropertiesAt(0)->getCategoryAt(0);
  EXPECT_EQ(category->getCategoryId(), 0);
  CKvSubQuickProperties* props = category->getSubQuickPropertiesAt(0);
  EXPECT_EQ(props->getPropertyAt(0)->getCompareByGuid(), 1);
  EXPECT_EQ(props->getPropertyAt(1)->getCompareByGuid(), 0);
  EXPECT_EQ(props->getPropertyAt(1)->getDispid(), 0);

  // An object type with empty name and class name writes neither element.
  fs::path out = file("out.cui");
  ASSERT_EQ(writeQuickPropertiesRoot(pd(out), root()), PartResult::Written);
  std::string text = readFile(out);
  EXPECT_EQ(text.find("<Name"), std::string::npos);
  EXPECT_EQ(text.find("QuickClassName"), std::string::npos);
  EXPECT_NE(text.find("<QuickObjectPropertyCategory CategoryId=\"0\">"), std::string::npos);

  std::unique_ptr<CQuickPropertiesRoot> empty(root()->createEmpty());
  EXPECT_EQ(writeQuickPropertiesRoot(pd(file("none.cui")), empty.get()), PartResult::Nothing);
  EXPECT_FALSE(fs::exists(file("none.cui")));
  EXPECT_EQ(writeQuickPropertiesRoot(pd(file("missing/dir/x.cui")), root()), PartResult::Failed);
}

TEST_F(QuickPropertiesTest, RemoveAndMoveFollowTheIndexRules) {
  for (const char16_t* uid : {u"A", u"B", u"C"}) root()->createObjectTypeAt(-1, uid);
  // Built through the setters, so it marks its owner's root, this one.
  std::unique_ptr<CQuickPropertiesRoot> other(root()->createEmpty());
  CKvQuickObjectType* stranger = other->createObjectTypeAt(-1, u"X");
  root()->setModified(false);
  // The target index counts positions before the element is taken out: moving 0 to 2 in A, B, C
  // puts A in front of C and gives B, A, C.
  root()->moveObjectType(0, 2);
  EXPECT_EQ(u8(root()->getObjectTypeAt(1)->getNameUID()), "A");
  EXPECT_TRUE(root()->isModified());
  root()->setModified(false);
  // Index 3 equals the count, and moving 1 to 1 changes no order, so both calls leave the list and
  // the flag alone.
  root()->removeObjectTypeAt(3);
  root()->moveObjectType(1, 1);
  EXPECT_FALSE(root()->isModified());
  root()->removeObjectType(stranger);  // not in this root: nothing
  EXPECT_EQ(root()->getObjectTypeCount(), 3);
  EXPECT_FALSE(root()->isModified());
}

}  // namespace
