#ifndef tests_vrml2_ReadScene_HeaderFile
#define tests_vrml2_ReadScene_HeaderFile

// Reads VRML files through the public reader and hands back the scene it keeps.

#include <Base_Logger.hxx>
#include <X3DBase_Nodes.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_ReaderImpl.hxx>

#include <gtest/gtest.h>

#include <support/TempFolder.hxx>

#include <string>

namespace tevra {
namespace test {

//! A reader that shows the root of the scene it read.
class SceneReader : public VRML_Reader
{
public:
  //! The root of the last successful read, or null.
  opencascade::handle<X3DGrouping_Transform> Root() const
  {
    const auto* anImpl = static_cast<const internal::VRML_ReaderImpl*>(Impl());
    if (anImpl->Document().IsNull()) {
      return nullptr;
    }
    return opencascade::handle<X3DGrouping_Transform>::DownCast(anImpl->Document()->SceneGraph()->Root());
  }
};

inline std::string FixturePath(const std::string& theName)
{
  return std::string(TEVRA_FIXTURES_DIR) + "/vrml2/" + theName;
}

//! Reads a file that must be read; the root is null (and the test fails) when it is not.
inline opencascade::handle<X3DGrouping_Transform> ReadScene(const std::string& thePath)
{
  Base_ScopedLogCapture aCapture;
  SceneReader aReader;
  if (!aReader.ReadFile(Base_UTF16String(thePath))) {
    ADD_FAILURE() << thePath << " refused: " << aCapture.Sink().LastText();
    return nullptr;
  }
  return aReader.Root();
}

//! Reads a file that must be refused; returns the first message logged (a second one may
//! say where the parse stopped).
inline std::string RefusalMessage(const std::string& thePath)
{
  Base_ScopedLogCapture aCapture;
  SceneReader aReader;
  EXPECT_FALSE(aReader.ReadFile(Base_UTF16String(thePath))) << thePath;
  const std::vector<Base_LogRecord> aRecords = aCapture.Sink().Records();
  EXPECT_GE(aRecords.size(), 1u) << thePath;
  EXPECT_LE(aRecords.size(), 2u) << thePath;
  return aRecords.empty() ? std::string() : aRecords.front().Text.ToUTF8();
}

//! The entry at theIndex of a children list, cast to T (null when it is not a T).
template <typename T>
opencascade::handle<T> Child(const X3DGrouping_X3DGroupingNode& theGroup, std::size_t theIndex)
{
  return opencascade::handle<T>::DownCast(theGroup.Children().at(theIndex));
}

} // namespace test
} // namespace tevra

#endif
