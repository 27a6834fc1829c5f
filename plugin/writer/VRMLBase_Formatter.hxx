#ifndef VRMLBase_Formatter_HeaderFile
#define VRMLBase_Formatter_HeaderFile

#include <scene/VRMLBase_Scene.hxx>

#include <Base_TypeDataMap.hxx>
#include <ModelData_FileTextureRepository.hxx>

#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedMap.hxx>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tevra {
namespace internal {

class VRMLBase_WMDriver;

typedef Base_TypeDataMap<opencascade::handle<VRMLBase_WMDriver>> VRMLBase_WMDriverTable;

//! Writes a scene document as VRML 2.0 text: the header, the meta lines and the root node.
//! Each node is written by the driver of its type (or nearest ancestor type) from the
//! driver table; a node met again is written as USE of the name it was defined with.
class VRMLBase_Formatter
{
public:
  //! Writes to theStream, which must outlive the formatter.
  explicit VRMLBase_Formatter(std::ostream& theStream);
  ~VRMLBase_Formatter();

  VRMLBase_Formatter(const VRMLBase_Formatter&) = delete;
  VRMLBase_Formatter& operator=(const VRMLBase_Formatter&) = delete;

  //! Writes the whole document; a null document writes nothing. Flushes the stream.
  void Format(const opencascade::handle<X3DBase_Document>& theDocument);

  //! Nodes nested deeper than this are not written: Paste throws VRMLBase_Exception.
  static constexpr int THE_MAX_DEPTH = 4096;

  //! Writes one node as a statement, prefixed by theField when given. Throws
  //! VRMLBase_Exception for a node nested more than THE_MAX_DEPTH levels deep.
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode, const char* theField = nullptr);

  //! Writes the line "<indentation>a[ b][ c]". A negative step unindents before the line,
  //! a positive one indents after it. Returns the stream's good state.
  bool FormatString(const char* theA = nullptr, const char* theB = nullptr, const char* theC = nullptr, int theStep = 0);

  //! Gives theNode its unique name: its own name or "__<index>", made unique with "_<n>".
  void RegisterName(const opencascade::handle<X3DCore_X3DNode>& theNode, Base_String& theName);

  //! Writes the indentation, theText and the end of line.
  void WriteLine(std::string_view theText);
  //! Writes text that is already laid out in whole lines.
  void WriteRaw(std::string_view theText);
  //! The current indentation as spaces (at most 80; none when negative).
  std::string_view IndentText();

  //! Appends theText as a VRML string: in double quotes, with `"` and `\` escaped.
  static void AppendString(std::string& theLine, std::string_view theText);

  //! Lengths are divided by it when written; 1000 when created.
  double& UnitCoefficient() { return myUnitCoefficient; }
  double UnitCoefficient() const { return myUnitCoefficient; }
  //! Whether textures, texture coordinates and texture indices are written.
  bool& WriteTextures() { return myWriteTextures; }
  bool WriteTextures() const { return myWriteTextures; }
  //! The images' copies, whose places the urls name (null: the urls as the scene has them).
  const ModelData_FileTextureRepository*& Textures() { return myTextures; }
  //! The url of the image at theScenePath ("Textures/<name>"), where it is copied to.
  std::string TexturePath(std::string_view theScenePath) const
  {
    return myTextures != nullptr ? myTextures->PlacedPath(theScenePath) : std::string(theScenePath);
  }
  VRMLBase_WMDriverTable& Drivers() { return myDrivers; }
  std::ostream& Stream() { return *myStream; }
  int& Indentation() { return myIndentation; }
  int Indentation() const { return myIndentation; }

private:
  //! Appends the written form of a name, an identifier whatever the stored bytes: ASCII
  //! bytes that cannot stand in a VRML name become '_', a keyword gets a '_' behind it.
  static void AppendWrittenName(std::string& theLine, std::string_view theName);

  double myUnitCoefficient = 1000.0;
  bool myWriteTextures = true;
  const ModelData_FileTextureRepository* myTextures = nullptr;
  VRMLBase_WMDriverTable myDrivers;
  std::ostream* myStream;
  NCollection_IndexedMap<opencascade::handle<X3DCore_X3DNode>> myWrittenNodes;
  std::unordered_set<Base_String, Base_StringHash> myUsedNames;
  std::unordered_map<std::string, int> myLastSuffixes; //!< written name -> the last "_<n>" made for it
  NCollection_DataMap<opencascade::handle<X3DCore_X3DNode>, Base_String> myNodeNames;
  int myIndentation = 0;
  int myDepth = 0;
};

} // namespace internal
} // namespace tevra

#endif
