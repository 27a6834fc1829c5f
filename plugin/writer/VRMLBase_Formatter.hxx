#ifndef VRMLBase_Formatter_HeaderFile
#define VRMLBase_Formatter_HeaderFile

#include <scene/VRMLBase_Scene.hxx>
#include <writer/VRMLBase_NameSet.hxx>

#include <Base_IdentityMap.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_TypeDataMap.hxx>
#include <ModelData_FileTextureRepository.hxx>

#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedMap.hxx>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tevra {
namespace internal {

class VRMLBase_WMDriver;

typedef Base_TypeDataMap<opencascade::handle<VRMLBase_WMDriver>> VRMLBase_WMDriverTable;

//! Writes a scene document as VRML 2.0 text: the header, the meta lines and the root node.
//! Each node is written by the driver of its type (or nearest ancestor type) from the
//! driver table; a node met again is written as USE of the name it was defined with.
//!
//! Format first walks the scene without writing (the plan): it counts how often each node
//! is reached, gives names in the order of writing and weighs every subtree. The writing
//! then knows at each visit whether it defines or uses a node, so the children of a group
//! can be written on several cores, each run of them into a text of its own, joined in
//! order: the text is the same whatever the number of threads.
class VRMLBase_Formatter
{
public:
  //! Writes to theStream, which must outlive the formatter.
  explicit VRMLBase_Formatter(std::ostream& theStream);
  ~VRMLBase_Formatter();

  VRMLBase_Formatter(const VRMLBase_Formatter&) = delete;
  VRMLBase_Formatter& operator=(const VRMLBase_Formatter&) = delete;

  //! Writes the whole document; a null document writes nothing. Flushes the stream once,
  //! at the end. Throws VRMLBase_Cancelled when the progress status is cancelled meanwhile.
  void Format(const opencascade::handle<X3DBase_Document>& theDocument);

  //! Nodes nested deeper than this are not written: Paste throws VRMLBase_Exception.
  static constexpr int THE_MAX_DEPTH = 4096;

  //! Writes one node as a statement, prefixed by theField when given. Throws
  //! VRMLBase_Exception for a node nested more than THE_MAX_DEPTH levels deep.
  void Paste(const opencascade::handle<X3DCore_X3DNode>& theNode, const char* theField = nullptr);

  //! Pastes each child in order (null ones are skipped); large runs of children are
  //! written on several cores.
  void PasteChildren(const X3DBase_ChildList& theChildren);

  //! Writes the line "<indentation>a[ b][ c]". A negative step unindents before the line,
  //! a positive one indents after it. Returns the stream's good state.
  bool FormatString(const char* theA = nullptr, const char* theB = nullptr, const char* theC = nullptr, int theStep = 0);

  //! Writes "<field> <keyword> {" of a node that the driver writes in place (never shared)
  //! and indents; returns the mark that CloseInlineNode takes.
  std::size_t OpenInlineNode(const char* theField, const char* theKeyword);
  //! Unindents and writes "}"; the compact layout puts a short node on one line.
  void CloseInlineNode(std::size_t theMark);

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

  //! Whether the text is laid out compactly (shortest numbers, several values a line, DEF
  //! only where a node is written again or has a name); false when created.
  bool& IsCompact() { return myIsCompact; }
  bool IsCompact() const { return myIsCompact; }
  //! Lines of values are filled up to this many bytes in the compact layout.
  static constexpr std::size_t THE_LINE_WIDTH = 128;
  //! Spaces added for each level of nesting.
  int IndentStep() const { return myIsCompact ? 1 : 2; }
  //! Whether this is the plan, the walk before the writing, which writes nothing: drivers
  //! walk their nodes as usual, value lists are only counted.
  bool IsCounting() const { return myIsCounting; }
  //! Notes theCount values written (counted in the plan); the progress moves, and a
  //! cancelled status ends the write with VRMLBase_Cancelled.
  void Advance(std::size_t theCount);
  //! Reports the write's progress and is asked whether it was cancelled.
  Base_ProgressStatus& Progress() { return myProgress; }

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
  VRMLBase_WMDriverTable& Drivers() { return myRoot != nullptr ? myRoot->myDrivers : myDrivers; }
  std::ostream& Stream() { return *myStream; }
  int& Indentation() { return myIndentation; }
  int Indentation() const { return myIndentation; }
  //! Hands the text laid out so far to the stream: all of it, or all but a tail that a
  //! short node still open may be joined in.
  void Flush(bool theIsAll = true);

private:
  //! What the plan knows of a node held by several handles, which may be reached again.
  struct SharedPlan
  {
    int Reaches = 0;
    std::size_t First = 0; //!< the node's place in the order of first visits
  };
  //! What the plan knows of one visit: of a node written there, or of a USE.
  struct VisitPlan
  {
    const VRMLBase_WMDriver* Driver;
    std::size_t First;         //!< the node's place in the order of first visits
    bool IsUse;                //!< the node was visited before
    std::size_t SubtreeVisits; //!< visits of its subtree, itself included
    std::size_t SubtreeWeight; //!< nodes and values of its subtree
  };
  //! A node in the order of first visits.
  struct FirstVisit
  {
    const X3DCore_X3DNode* Node;
    bool IsShared;
  };

  //! The line that opens theNode, or its USE; false when it was a USE (nothing more to write).
  [[gnu::noinline]] bool OpenNode(const opencascade::handle<X3DCore_X3DNode>& theNode, const char* theField,
                                  const VRMLBase_WMDriver& theDriver, std::size_t theVisit);
  //! The children in runs of about equal weight formatted on the cores, joined in order.
  [[gnu::noinline]] void PasteChildrenOnCores(const X3DBase_ChildList& theChildren);

  //! A formatter writing a run of children for theRoot, from visit theVisit on.
  VRMLBase_Formatter(VRMLBase_Formatter& theRoot, std::size_t theVisit, int theIndentation, int theDepth);

  //! The unique name of theNode, defined as the theIndex-th node: its own name or
  //! "__<theIndex>", made unique with "_<n>".
  Base_String UniqueName(const X3DCore_X3DNode& theNode, int theIndex);
  //! Makes theName unique with "_<n>" when it is taken; the name is taken from then on.
  void UniqueName(std::string& theName);
  //! The name of an unnamed node defined as the theIndex-th: "__<theIndex>".
  static std::string GeneratedName(int theIndex);
  //! The root's part of Advance: the progress moves, a cancelled status throws.
  void AdvanceRoot(std::size_t theCount);
  //! Hands the values written by a run on to the root's progress.
  void ReportPending();

  //! Appends the written form of a name, an identifier whatever the stored bytes: ASCII
  //! bytes that cannot stand in a VRML name become '_', a keyword gets a '_' behind it.
  static void AppendWrittenName(std::string& theLine, std::string_view theName);

  //! "DEF name " is written for theNode: in the compact layout only for a node reached
  //! more than once or named.
  bool IsDefined(const X3DCore_X3DNode& theNode, int theReaches) const;

  //! Makes the plan of the scene below theRoot.
  void Plan(const opencascade::handle<X3DCore_X3DNode>& theRoot);

  //! The driver of theNode's type, or null.
  const VRMLBase_WMDriver* DriverOf(const X3DCore_X3DNode& theNode);

  //! In the compact layout, the node whose text starts at theStart (an offset in the whole
  //! text) is put on one line when it fits the line width.
  void JoinShortNode(std::size_t theStart);

  VRMLBase_Formatter* myRoot = nullptr; //!< of a formatter writing a run of children
  std::string myOut;                    //!< text not yet handed to the stream
  std::size_t myFlushed = 0;            //!< bytes handed to it
  bool myIsCompact = false;
  bool myIsCounting = false;
  bool myIsPlanned = false;                //!< the plan is made: visits tell DEF from USE
  //! Only nodes held by several handles are looked up: one held once is reached once.
  Base_IdentityMap<SharedPlan> myShared;
  std::unordered_map<const Standard_Type*, opencascade::handle<VRMLBase_WMDriver>> myDriverCache; //!< of the plan
  std::vector<VisitPlan> myVisits;
  std::vector<FirstVisit> myFirstVisits;
  std::vector<char> myIsDefined;  //!< per first visit: the node is written with DEF
  std::vector<Base_String> myNames; //!< per first visit: the name a defined node is written with
  std::size_t myVisit = 0;                    //!< visits so far (of this formatter's run)
  std::size_t myTotal = 0;                    //!< nodes and values to write
  std::atomic<std::size_t> myDone{0};
  std::thread::id myThread; //!< of the root, the one that may touch the stream
  std::size_t myPending = 0; //!< values a run wrote that its root has not been told of
  std::atomic<std::size_t> myReported{0};
  std::mutex myReportMutex;
  Base_ProgressStatus myProgress;
  double myUnitCoefficient = 1000.0;
  bool myWriteTextures = true;
  const ModelData_FileTextureRepository* myTextures = nullptr;
  VRMLBase_WMDriverTable myDrivers;
  std::ostream* myStream;
  NCollection_IndexedMap<opencascade::handle<X3DCore_X3DNode>> myWrittenNodes;
  VRMLBase_NameSet myUsedNames;
  std::unordered_map<std::string, int> myLastSuffixes; //!< written name -> the last "_<n>" made for it
  NCollection_DataMap<opencascade::handle<X3DCore_X3DNode>, Base_String> myNodeNames;
  int myIndentation = 0;
  int myDepth = 0;
};

} // namespace internal
} // namespace tevra

#endif
