// PROTO declarations and instances read through the public reader.

#include "../ReadScene.hxx"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace tevra;
using tevra::test::Child;
using tevra::test::FixturePath;
using tevra::test::ReadScene;
using tevra::test::SceneReader;
using tevra::test::TempFolder;

namespace {

std::string ProtoFixture(const char* theName)
{
  return FixturePath(std::string("proto/") + theName);
}

//! The only child of an instance's group, cast to T.
template <typename T>
opencascade::handle<T> Wrapped(const X3DGrouping_X3DGroupingNode& theRoot, std::size_t theIndex)
{
  auto aGroup = Child<X3DGrouping_Group>(theRoot, theIndex);
  if (aGroup.IsNull() || aGroup->Children().size() != 1) {
    ADD_FAILURE() << "entry " << theIndex << " is no group of one child";
    return nullptr;
  }
  return Child<T>(*aGroup, 0);
}

opencascade::handle<X3DShape_Material> MaterialOf(const opencascade::handle<X3DShape_Shape>& theShape)
{
  auto anAppearance = opencascade::handle<X3DShape_Appearance>::DownCast(theShape->Appearance());
  return anAppearance.IsNull() ? nullptr : opencascade::handle<X3DShape_Material>::DownCast(anAppearance->Material());
}

// Values given by the instance, else the defaults: on one line (up to the next kind
// word), over several lines in brackets, up to the end of the line in an instance, and
// several entries on one line.
TEST(VRML2Proto, ValuesAndDefaults)
{
  auto aRoot = ReadScene(ProtoFixture("values.wrl"));
  ASSERT_FALSE(aRoot.IsNull());
  ASSERT_EQ(aRoot->Children().size(), 5u);

  struct Expected
  {
    ModelData_Point translation;
    ModelData_Point scale;
    ModelData_Color color;
    X3DBase_MFVec3d::container_type points;
  };
  const X3DBase_MFVec3d::container_type aDefaultPoints = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const ModelData_Color aWhite(1.f, 1.f, 1.f), aRed(1.f, 0.f, 0.f), aGreen(0.f, 1.f, 0.f);
  const Expected anExpected[] = {
    {{0, 0, 0}, {1, 1, 2}, aWhite, aDefaultPoints},
    {{1, 2, 3}, {1, 1, 2}, aWhite, aDefaultPoints},
    {{4, 5, 6}, {1, 1, 2}, aRed, aDefaultPoints},
    {{7, 8, 9}, {1, 1, 3}, aGreen, aDefaultPoints},
    {{1, 1, 1}, {1, 1, 2}, aWhite, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}}, // of a field given twice the first counts
  };
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    auto aTransform = Wrapped<X3DGrouping_Transform>(*aRoot, i);
    ASSERT_FALSE(aTransform.IsNull());
    EXPECT_EQ(aTransform->Translation(), anExpected[i].translation);
    EXPECT_EQ(aTransform->Scale(), anExpected[i].scale);
    auto aShape = Child<X3DShape_Shape>(*aTransform, 0);
    ASSERT_FALSE(aShape.IsNull());
    ASSERT_FALSE(MaterialOf(aShape).IsNull());
    EXPECT_EQ(MaterialOf(aShape)->DiffuseColor(), anExpected[i].color);
    auto aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast(aShape->Geometry());
    ASSERT_FALSE(aFaces.IsNull());
    ASSERT_FALSE(aFaces->Coord().IsNull());
    EXPECT_EQ(aFaces->Coord()->Values(), anExpected[i].points);
  }
}

// The first node of a body gives the instance its role, by what that node is: a shape
// part gives a shape, an appearance part an appearance, a child a group (the nodes after
// the first are left out); given for a field that takes the part itself, the instance is
// that part. Any geometry node counts (an Extrusion), whatever its name.
TEST(VRML2Proto, BodiesAreWrappedByRole)
{
  Base_ScopedLogCapture aCapture;
  SceneReader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(ProtoFixture("roles.wrl"))));
  auto aRoot = aReader.Root();
  ASSERT_EQ(aRoot->Children().size(), 6u); // Nothing gives no node, an Appearance is no child
  EXPECT_TRUE(Wrapped<X3DShape_Shape>(*aRoot, 4)->Geometry().IsNull()); // a NULL node value
  EXPECT_EQ(aReader.Diagnostics().Count("unknown node type"), 0u);

  auto aShape = Child<X3DShape_Shape>(*aRoot, 0);
  ASSERT_FALSE(aShape.IsNull());
  auto aBox = opencascade::handle<X3DGeometry3D_Box>::DownCast(aShape->Geometry());
  ASSERT_FALSE(aBox.IsNull());
  EXPECT_EQ(aBox->Size(), X3DBase_Vec3f(1, 2, 3));

  auto aLooked = Child<X3DShape_Shape>(*aRoot, 1);
  ASSERT_FALSE(aLooked.IsNull());
  ASSERT_FALSE(MaterialOf(aLooked).IsNull());
  EXPECT_EQ(MaterialOf(aLooked)->DiffuseColor(), ModelData_Color(1.f, 0.f, 0.f));
  aBox = opencascade::handle<X3DGeometry3D_Box>::DownCast(aLooked->Geometry());
  ASSERT_FALSE(aBox.IsNull());
  EXPECT_EQ(aBox->Size(), X3DBase_Vec3f(4, 5, 6));

  auto aMaterialled = Child<X3DShape_Shape>(*aRoot, 2);
  ASSERT_FALSE(aMaterialled.IsNull());
  ASSERT_FALSE(MaterialOf(aMaterialled).IsNull());
  EXPECT_EQ(MaterialOf(aMaterialled)->DiffuseColor(), ModelData_Color(0.f, 0.f, 1.f));

  auto aPart = Wrapped<X3DGrouping_Transform>(*aRoot, 3); // the Material and Script after it are left out
  ASSERT_FALSE(aPart.IsNull());
  EXPECT_FALSE(Child<X3DShape_Shape>(*aPart, 0).IsNull());

  auto aSwept = Child<X3DShape_Shape>(*aRoot, 5);
  ASSERT_FALSE(aSwept.IsNull());
  EXPECT_FALSE(opencascade::handle<X3DGeometry3D_Extrusion>::DownCast(aSwept->Geometry()).IsNull());
  // Looks { } is a Material: no child, although a Transform follows it
}

// The first PROTO of a name is used; one named like a built-in node never is; an
// EXTERNPROTO and its instances give nothing; a PROTO between the fields of a node is
// declared like one between statements.
TEST(VRML2Proto, WhichDeclarationIsUsed)
{
  Base_ScopedLogCapture aCapture;
  SceneReader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(ProtoFixture("declarations.wrl"))));
  auto aRoot = aReader.Root();
  ASSERT_EQ(aRoot->Children().size(), 3u);
  const X3DBase_Vec3f aSizes[] = {{3, 3, 3}, {1, 1, 1}};
  for (std::size_t i = 0; i < 2; ++i) {
    auto aBox = opencascade::handle<X3DGeometry3D_Box>::DownCast(Child<X3DShape_Shape>(*aRoot, i)->Geometry());
    ASSERT_FALSE(aBox.IsNull()) << i;
    EXPECT_EQ(aBox->Size(), aSizes[i]);
  }
  auto aTransform = Child<X3DGrouping_Transform>(*aRoot, 2);
  ASSERT_FALSE(aTransform.IsNull());
  auto anInner = Wrapped<X3DShape_Shape>(*aTransform, 0);
  ASSERT_FALSE(anInner.IsNull());
  EXPECT_EQ(opencascade::handle<X3DGeometry3D_Box>::DownCast(anInner->Geometry())->Size(), X3DBase_Vec3f(4, 4, 4));
  EXPECT_EQ(aReader.Diagnostics().Count("unused PROTO"), 2u);
}

// A body's DEF names are its own: a USE in the body finds them first and then the
// names around the instance; outside the body they name nothing and replace nothing.
// Names in the values an instance gives are those of the text the instance stands in.
TEST(VRML2Proto, DefNamesOfABodyAreItsOwn)
{
  Base_ScopedLogCapture aCapture;
  SceneReader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(ProtoFixture("def_use.wrl"))));
  auto aRoot = aReader.Root();
  const X3DBase_ChildList& aChildren = aRoot->Children();
  ASSERT_EQ(aChildren.size(), 7u);
  auto anOuter = Child<X3DShape_Shape>(*aRoot, 0);
  ASSERT_FALSE(anOuter.IsNull());
  auto aPart = Child<X3DGrouping_Group>(*aRoot, 1);
  ASSERT_FALSE(aPart.IsNull());
  EXPECT_EQ(aPart->Name(), "P1");
  EXPECT_EQ(aChildren[2], aChildren[1]);
  EXPECT_EQ(aChildren[3], aChildren[0]); // USE Inner after the instance: the file's own
  auto aBody = Child<X3DGrouping_Group>(*aPart, 0);
  ASSERT_FALSE(aBody.IsNull());
  ASSERT_EQ(aBody->Children().size(), 3u);
  auto anInner = Child<X3DShape_Shape>(*aBody, 0);
  ASSERT_FALSE(anInner.IsNull());
  EXPECT_NE(anInner, anOuter);
  EXPECT_EQ(aBody->Children()[1], aBody->Children()[0]); // USE Inner in the body: the body's
  ASSERT_FALSE(MaterialOf(anInner).IsNull());
  EXPECT_EQ(MaterialOf(anInner)->Name(), "Red"); // a name of the file, seen from the body
  EXPECT_EQ(opencascade::handle<X3DGeometry3D_Box>::DownCast(anInner->Geometry())->Size(), X3DBase_Vec3f(2, 2, 2));
  auto aHeld = Child<X3DGrouping_Group>(*Child<X3DGrouping_Group>(*aRoot, 4), 0);
  ASSERT_FALSE(aHeld.IsNull());
  ASSERT_EQ(aHeld->Children().size(), 2u);
  EXPECT_EQ(aHeld->Children()[0], aChildren[0]); // a USE the instance gives
  EXPECT_EQ(aChildren[5], aHeld->Children()[1]); // a DEF the instance gives
  EXPECT_TRUE(aChildren[6].IsNull());             // USE Hidden: a name of a body alone
  EXPECT_EQ(aReader.Diagnostics().Count("unresolved USE"), 1u);
}

// IS inside a word, a comment or a string is text: `DEF VISIBLE_SIGN` keeps its name.
// The references in a PROTO declared in a body are that PROTO's own.
TEST(VRML2Proto, IsIsAWordOfItsOwn)
{
  auto aRoot = ReadScene(ProtoFixture("words.wrl"));
  ASSERT_FALSE(aRoot.IsNull());
  ASSERT_EQ(aRoot->Children().size(), 1u);
  auto aSign = Wrapped<X3DGrouping_Transform>(*aRoot, 0);
  ASSERT_FALSE(aSign.IsNull());
  EXPECT_EQ(aSign->Name(), "VISIBLE_SIGN");
  EXPECT_EQ(aSign->Translation(), ModelData_Point(1, 2, 3));
  auto aLeg = Wrapped<X3DShape_Shape>(*aSign, 0);
  ASSERT_FALSE(aLeg.IsNull());
  ASSERT_FALSE(MaterialOf(aLeg).IsNull());
  EXPECT_EQ(MaterialOf(aLeg)->DiffuseColor(), ModelData_Color(0.f, 0.f, 1.f));
}

// The name of a PROTO ends where a name ends: a bracket attached to it opens the
// interface all the same.
TEST(VRML2Proto, AttachedBracketOpensTheInterface)
{
  TempFolder aFolder("tevra_vrml2_proto");
  for (const char* aDeclaration : {"PROTO Foo[ field SFFloat a 1 ] { Box { } }", "PROTO Foo [ field SFFloat a 1 ] { Box { } }"}) {
    auto aRoot = ReadScene(aFolder.Write("foo.wrl", std::string("#VRML V2.0 utf8\n") + aDeclaration + "\nFoo { }\n"));
    ASSERT_FALSE(aRoot.IsNull()) << aDeclaration;
    EXPECT_FALSE(Child<X3DShape_Shape>(*aRoot, 0).IsNull()) << aDeclaration;
  }
}

// An error inside an expansion points at the instance in the file and says which PROTO
// and what went wrong inside it; a warning points at the instance too.
TEST(VRML2Proto, ErrorsInsideAnExpansionPointAtTheInstance)
{
  TempFolder aFolder("tevra_vrml2_proto");
  const std::string aPath = aFolder.Write("bad.wrl", "#VRML V2.0 utf8\nPROTO Bad [ ] { Group { } ] }\nGroup { children [\n  Bad { }\n] }\n");
  Base_ScopedLogCapture aCapture;
  SceneReader aReader;
  EXPECT_FALSE(aReader.ReadFile(Base_UTF16String(aPath)));
  const std::string aLine = aPath + ":4:7: in an instance of PROTO \"Bad\": unexpected \"]\"\n";
  EXPECT_EQ(aCapture.Sink().LastText().substr(0, aLine.size()), aLine);

  // so does a warning
  const std::string aWarned = aFolder.Write("warned.wrl", "#VRML V2.0 utf8\nPROTO W [ ] { Strange { } }\nW { }\n");
  Base_ScopedLogCapture aWarnings;
  EXPECT_TRUE(aReader.ReadFile(Base_UTF16String(aWarned)));
  EXPECT_EQ(aWarnings.Sink().LastText(), aWarned + ":3:3: unknown node type \"Strange\" passed over");
}

// Found by fuzzing: a PROTO without a name declares nothing. Registered under the empty
// name, it was expanded by every statement that reads no type, and at a place the parse
// cannot pass each expansion hid the stall until the expansion bound ended the read.
TEST(VRML2Proto, PrototypeWithoutANameDeclaresNothing)
{
  TempFolder aFolder("tevra_vrml2_proto");
  const std::string aPath = aFolder.Write("nameless.wrl", "#VRML V2.0 utf8\nPROTO [ ] { Group { } }\nShape { }\n[ \"unclosed ]\n");
  Base_ScopedLogCapture aCapture;
  SceneReader aReader;
  EXPECT_FALSE(aReader.ReadFile(Base_UTF16String(aPath)));
  const std::string aLine = aPath + ":4:1: unexpected \"[\"\n";
  EXPECT_EQ(aCapture.Sink().LastText().substr(0, aLine.size()), aLine);
}

// Two readers expanding their first instances at the same time.
TEST(VRML2Proto, ParsesOnSeveralThreads)
{
  std::vector<std::size_t> aCounts(4, 0);
  std::vector<std::thread> aThreads;
  for (std::size_t i = 0; i < aCounts.size(); ++i) {
    aThreads.emplace_back([&aCounts, i] {
      SceneReader aReader;
      if (aReader.ReadFile(Base_UTF16String(ProtoFixture("roles.wrl")))) {
        aCounts[i] = aReader.Root()->Children().size();
      }
    });
  }
  for (std::thread& aThread : aThreads) {
    aThread.join();
  }
  EXPECT_EQ(aCounts, std::vector<std::size_t>(4, 6u));
}

} // namespace
