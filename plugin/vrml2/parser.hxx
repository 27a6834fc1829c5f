#ifndef VRMLRM_parser_HeaderFile
#define VRMLRM_parser_HeaderFile

#include <Base_IFStream.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>
#include <scene/VRMLBase_ReadOptions.hxx>
#include <scene/VRMLBase_Scene.hxx>
#include <scene/VRMLBase_PlaceKeeper.hxx>
#include <scene/VRMLBase_WarningKind.hxx>
#include <syntax/VRMLBase_DepthScope.hxx>
#include <syntax/VRMLBase_ParserHangupDetector.hxx>
#include <syntax/rules.hxx>
#include <syntax/statement_header.hxx>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tevra {
namespace internal {

class VRMLBase_InlineLoader;
struct VRMLBase_NodeType;
class VRMLBase_ReadReport;
class VRMLRM_DEFContainer;
class VRMLRM_Driver;
class VRMLBase_ProgressStatusHelper;
class VRMLRM_ProtoDriver;
class VRMLRM_ProtoLibrary;

//! Node type name -> the driver that reads such a node.
typedef std::unordered_map<std::string, std::shared_ptr<VRMLRM_Driver>> VRMLRM_DriverMap;

//! PROTO name -> its driver.
typedef std::unordered_map<std::string, std::shared_ptr<VRMLRM_ProtoDriver>> VRMLRM_ProtoMap;

//! The process-wide node registry, built on first access (thread-safe) and never changed.
const VRMLRM_DriverMap& DriverRegistry();

//! What one parse hands to every driver. It is the ROUTE watch of its parse: the ROUTE
//! statements passed over are kept (without allocating, inside the text readers) until
//! ReportRoutes makes them warnings.
class VRMLRM_ParserContext final : public VRMLRM_RouteWatch, public VRMLBase_PlaceHolder
{
public:
  //! PROTO instances nested deeper than this while they are expanded end the parse (an
  //! instance whose body instantiates its own PROTO would expand for ever).
  static constexpr int THE_MAX_EXPANSION_DEPTH = 100;

  //! What all PROTO expansions of one parse may produce, on top of an allowance that
  //! grows with the file: expansion text in characters, and nodes made from it. A file
  //! of instances nested in doubling PROTOs ("billion laughs") reaches them after a
  //! fraction of a second and a few hundred MB at most, while a file that writes out
  //! each of its instances stays far below.
  static constexpr std::size_t THE_EXPANDED_CHARS = std::size_t(32) << 20; // + 16 per character of the file
  static constexpr std::size_t THE_EXPANDED_CHARS_PER_CHAR = 16;
  static constexpr std::size_t THE_EXPANDED_NODES = 500000; // + 1 per character of the file

  //! theInlines (optional) reads the files Inline nodes name; theDepth is the nesting the
  //! parse starts at (that of the Inline, for an inlined file), so the limit holds for
  //! the whole read.
  VRMLRM_ParserContext(const Base_UTF16String& theFilePath, VRMLRM_DEFContainer& theDEFContainer, const VRMLBase_View& theText,
                       const VRMLBase_ReadOptions& theOptions = VRMLBase_ReadOptions(), VRMLBase_ReadReport* theReport = nullptr,
                       VRMLBase_InlineLoader* theInlines = nullptr, int theDepth = 0)
    : myGuard(theText), myFilePath(theFilePath), myDEFContainer(&theDEFContainer), myOptions(theOptions), myReport(theReport),
      myPlaces(theReport), myInlines(theInlines), myDepth(theDepth),
      myExpandedCharsLeft(THE_EXPANDED_CHARS + THE_EXPANDED_CHARS_PER_CHAR * theText.size()),
      myExpandedNodesLeft(THE_EXPANDED_NODES + theText.size())
  {
    HoldPlaces(this);
  }
  ~VRMLRM_ParserContext() { HoldPlaces(nullptr); }
  VRMLRM_ParserContext(const VRMLRM_ParserContext&) = delete;
  VRMLRM_ParserContext& operator=(const VRMLRM_ParserContext&) = delete;

  //! The warnings kept by a context that reads a part of a text on a thread of its own,
  //! in order: the first few of each kind whole, of the others only the kind (the report
  //! logs no more of a kind than that), so a part full of bad values stays small.
  class WarningLog
  {
  public:
    void Add(VRMLBase_WarningKind theKind, const char* thePosition, const std::string& theMessage);
    //! Warnings kept so far.
    std::size_t Size() const noexcept { return myKinds.size(); }
    //! Hands the warnings [theFrom, theTo) on to theContext; called in increasing order.
    void HandOn(VRMLRM_ParserContext& theContext, std::size_t theFrom, std::size_t theTo);

  private:
    struct Whole
    {
      VRMLBase_WarningKind Kind;
      const char* Position;
      std::string Message;
    };
    typedef std::array<std::size_t, VRMLBase_NB_WARNING_KINDS> Counts;

    std::vector<VRMLBase_WarningKind> myKinds; //!< of every warning
    std::vector<Whole> myWhole;                //!< the first few of each kind
    Counts myAdded{};
    Counts myHanded{};
    std::size_t myNextWhole = 0;
  };

  //! A context for reading a part of theParent's text on another thread: the same file,
  //! options and PROTO declarations, its own guard and theDEFContainer (recording), and
  //! warnings kept in theWarnings, to be handed on in text order. The part that begins
  //! the text starts with the parent's guard as it is before the first statement.
  VRMLRM_ParserContext(const VRMLRM_ParserContext& theParent, VRMLRM_DEFContainer& theDEFContainer, WarningLog& theWarnings,
                       bool theIsFirstPart)
    : myGuard(theIsFirstPart ? theParent.myGuard.Unwatched() : VRMLBase_ParserHangupDetector()), myFilePath(theParent.myFilePath),
      myDEFContainer(&theDEFContainer), myOptions(theParent.myOptions), myReport(nullptr), myPlaces(theParent.myPlaces),
      myWarnings(&theWarnings), myInlines(theParent.myInlines), myProtoDrivers(theParent.myProtoDrivers),
      myFirstProto(theParent.myFirstProto), myDepth(theParent.myDepth),
      myExpandedCharsLeft(theParent.myExpandedCharsLeft), myExpandedNodesLeft(theParent.myExpandedNodesLeft), myIsPart(true)
  {}

  VRMLBase_ParserHangupDetector& Guard() { return myGuard; }
  //! The file the text at thePosition was written in, against which its urls resolve:
  //! in the body of another file's PROTO that file, except in the values its instance
  //! gives, which are the text around the instance.
  const Base_UTF16String& FileOf(const char* thePosition) const;
  const VRMLBase_ReadOptions& Options() const { return myOptions; }
  //! Counts and logs a warning of theKind at thePosition in the
  //! text (inside a PROTO expansion: at the instance in the file); nothing when the
  //! parse has no report.
  void Warn(VRMLBase_WarningKind theKind, const char* thePosition, const std::string& theMessage);
  //! Keeps the place of thePosition for a warning of theKind told once the body there is
  //! read, when its text may be given back by then; ForgetPlace once none is.
  void KeepPlace(VRMLBase_WarningKind theKind, const char* thePosition);
  void ForgetPlace(const char* thePosition) noexcept;
  VRMLRM_DEFContainer& DEFContainer() { return *myDEFContainer; }
  //! Notes where theNode, read by a driver at thePosition, stands (inside an expansion:
  //! the place in the file the text came from), for the geometry whose dropped values
  //! are told with a place.
  void NoteGeometry(const X3DCore_X3DNode& theNode, const char* thePosition);

  //! The node whose body is being read (null between statements and in lists of
  //! children): the fields its body may have. Set by VRMLBase_NodeScope.
  const VRMLBase_NodeType*& BodyNode() noexcept { return myBodyNode; }

  //! Keeps the ROUTE statement at thePosition (inside an expansion: at the instance).
  void RouteAt(const char* thePosition) noexcept override;
  //! Warns of the ROUTE statements kept since the last call.
  void ReportRoutes();
  //! Keeps the places of the ROUTE statements kept in front of thePosition.
  void KeepPlacesBefore(const char* thePosition, VRMLBase_PlaceKeeper& theKeeper) override;

  //! The PROTO definitions met so far in this parse.
  VRMLRM_ProtoMap& ProtoDrivers() { return myProtoDrivers; }
  //! The PROTO a statement of type theType at thePosition instantiates: in the body of
  //! a PROTO of another file, one of that file; null when there is none.
  const VRMLRM_ProtoDriver* FindProto(const std::string& theType, const char* thePosition);
  //! Registers theProto under theName unless the name is taken (the first declaration
  //! counts); warns at thePosition of a name taken by another declaration.
  bool DeclareProto(const std::string& theName, const std::shared_ptr<VRMLRM_ProtoDriver>& theProto, const char* thePosition);
  //! The name of the first PROTO statement of this parse (an EXTERNPROTO is none).
  const std::string& FirstProto() const { return myFirstProto; }
  void SetFirstProto(const std::string& theName) { myFirstProto = theName; }

  //! Reads inlined files; null when the read leaves Inline nodes out.
  //! A part's context gives none and notes that the part needs the loop: the files an
  //! Inline or an EXTERNPROTO names are read once per parse, by the loop.
  VRMLBase_InlineLoader* Inlines() noexcept
  {
    if (myIsPart) {
      NeedTheLoop();
      return nullptr;
    }
    return myInlines;
  }
  //! Whether this context reads a part of the text on another thread.
  bool IsPart() const { return myIsPart; }
  //! Notes, in a part's context, that the part met what only the one-thread loop reads (a
  //! PROTO declaration, which the statements after it use, or an Inline): the part reads
  //! on to the end of its statement, and what it read is left for the loop to read again.
  void NeedTheLoop() noexcept { myNeedsTheLoop = true; }
  bool NeedsTheLoop() const noexcept { return myNeedsTheLoop; }
  //! How deep the statement being read nests.
  int Depth() const { return myDepth; }

  //! One more level of statement nesting for the lifetime of the scope, which throws
  //! past its limit, naming thePosition (the body about to be read).
  VRMLBase_DepthScope Deeper(const char* thePosition) { return VRMLBase_DepthScope(myDepth, thePosition); }

  //! One PROTO instance being expanded, for its lifetime: counts the nesting and charges
  //! theChars of expansion text; throws VRMLBase_InvalidFile past either bound, naming
  //! thePosition (the instance).
  class ExpansionScope
  {
  public:
    ExpansionScope(VRMLRM_ParserContext& theContext, const char* thePosition, std::size_t theChars);
    ~ExpansionScope() { --myContext.myExpansionDepth; }
    ExpansionScope(const ExpansionScope&) = delete;
    ExpansionScope& operator=(const ExpansionScope&) = delete;

  private:
    VRMLRM_ParserContext& myContext;
  };

  //! What is left of the bounds of PROTO expansion, or what a part used of them.
  struct Budget
  {
    std::size_t Chars = 0;
    std::size_t Nodes = 0;
    bool IsNone() const noexcept { return Chars == 0 && Nodes == 0; }
  };
  //! What this context (a part's) used of the bounds theParent had when it was made.
  Budget UsedSince(const VRMLRM_ParserContext& theParent) const noexcept
  {
    return Budget{theParent.myExpandedCharsLeft - myExpandedCharsLeft, theParent.myExpandedNodesLeft - myExpandedNodesLeft};
  }
  bool CanCharge(const Budget& theUsed) const noexcept
  {
    return theUsed.Chars <= myExpandedCharsLeft && theUsed.Nodes <= myExpandedNodesLeft;
  }
  void Charge(const Budget& theUsed) noexcept
  {
    myExpandedCharsLeft -= theUsed.Chars;
    myExpandedNodesLeft -= theUsed.Nodes;
  }

  //! Charges a node made by the statement at thePosition; inside an expansion it counts
  //! against the bound of expanded nodes and throws VRMLBase_InvalidFile past it.
  void CountNode(const char* thePosition);

  //! A stretch of an expanded PROTO body that holds a value the instance gave: its DEF
  //! and USE names are those of the text the instance stands in.
  struct ValueRegion
  {
    const char* Begin;
    const char* End;
    const char* Source; //!< where the value stands in the instance
  };

  //! The DEF names of one PROTO body being expanded, for its lifetime: a DEF in the body
  //! names a node of the body alone (it never replaces a node of that name outside), and
  //! a USE in the body finds the body's own DEFs first, then those around the instance.
  class BodyScope
  {
  public:
    //! theExpansion: the expanded body; theValues: the instance's values in it;
    //! theInstance: where the instance stands.
    //! theLibrary: the file of a PROTO of another file, whose PROTOs its body uses.
    BodyScope(VRMLRM_ParserContext& theContext, const VRMLBase_View& theExpansion, const std::vector<ValueRegion>& theValues,
              const char* theInstance, const VRMLRM_ProtoLibrary* theLibrary);
    ~BodyScope() { myContext.myScopes.pop_back(); }
    BodyScope(const BodyScope&) = delete;
    BodyScope& operator=(const BodyScope&) = delete;

  private:
    VRMLRM_ParserContext& myContext;
  };

  //! A PROTO declared between the fields of a node body, as VRML allows, read when
  //! theName (the word just read) is "PROTO": registered like one between statements.
  //! False when theName is no PROTO keyword.
  bool ReadFieldProto(const VRMLBase_View& theName, VRMLBase_View& theText);

  //! The name under which the DEF of theHeader enters the DEF/USE registry.
  std::string DefName(const StatementHeader& theHeader);
  //! The name under which the USE of theHeader waits in the DEF/USE registry.
  std::string UseName(const StatementHeader& theHeader);

private:
  VRMLBase_ParserHangupDetector myGuard;
  Base_UTF16String myFilePath;
  VRMLRM_DEFContainer* myDEFContainer;
  VRMLBase_ReadOptions myOptions;
  VRMLBase_ReadReport* myReport;
  VRMLBase_ReadReport* myPlaces; //!< notes geometry places; that of the parent in a part (thread-safe)
  WarningLog* myWarnings = nullptr; //!< kept here instead of reported, when set
  VRMLBase_InlineLoader* myInlines;
  VRMLRM_ProtoMap myProtoDrivers;
  std::string myFirstProto;
  int myDepth;
  int myExpansionDepth = 0;
  std::size_t myExpandedCharsLeft;
  std::size_t myExpandedNodesLeft;
  bool myIsPart = false;
  bool myNeedsTheLoop = false;

  struct Scope
  {
    const char* Begin;
    const char* End;
    const char* Instance; //!< where the instance stands, in the text around the body
    std::size_t Id;
    std::size_t Parent; //!< the scope the instance stands in
    const VRMLRM_ProtoLibrary* Library; //!< of a body of another file's PROTO: that file's PROTOs
    std::vector<std::pair<ValueRegion, std::size_t>> Values; //!< with the scope of each value
    std::vector<std::string> Names;                          //!< defined in the body so far
  };
  //! The scope of the name at thePosition: 0 for the file's own text, else the Id of a
  //! body being expanded; only scopes below theBelow are looked at.
  std::size_t ScopeOf(const char* thePosition, std::size_t theBelow) const;
  Scope* FindScope(std::size_t theId);
  const Scope* FindScope(std::size_t theId) const;
  //! Where the text at thePosition of a body being expanded came from in the file.
  const char* FilePosition(const char* thePosition) const;
  //! Makes theHolder the report's holder of places (the ROUTEs are told at the end of
  //! their statements).
  void HoldPlaces(VRMLBase_PlaceHolder* theHolder) noexcept;
  std::vector<Scope> myScopes; //!< the bodies being expanded, innermost last
  std::size_t myNextScope = 1;
  const VRMLBase_NodeType* myBodyNode = nullptr;
  static constexpr std::size_t THE_KEPT_ROUTES = 5; //!< the most a read logs of a kind
  std::array<const char*, THE_KEPT_ROUTES> myRoutePositions{};
  std::size_t myRoutes = 0;
};

//! Reads the node of a statement whose header was read; leaves theNode null when the
//! statement yields none (a USE, an unknown type). Registers DEF names.
void PasteStatement(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLRM_ParserContext& theContext,
                    boost::intrusive_ptr<X3DCore_X3DNode>& theNode);

//! Appends the node of a statement to theGroup's children when it is a child node, and a
//! null entry waiting for the name when the statement is a USE. Other nodes are left out.
void AppendStatementChild(const StatementHeader& theHeader, const boost::intrusive_ptr<X3DCore_X3DNode>& theNode,
                          X3DGrouping_X3DGroupingNode& theGroup, VRMLRM_ParserContext& theContext);

//! Reads the top-level statements of a large text on several cores, into theRoot and
//! theContext's DEF/USE registry, as the statement loop of VRMLRM_Parser::Parse would: the
//! text is cut where top-level nodes seem to end, the parts are read at once, each with
//! a context of its own, and taken in text order; a part that did not begin where the one
//! before it ended is read again from there. Returns false when the statement loop is to
//! read on from where theText stands: at once, having read nothing, for a text it does not
//! cut (small, one core, PROTO declarations or an Inline), or after the parts before one whose DEF and USE
//! names it cannot replay as the loop would connect them. Reports progress as the parts
//! read (the bytes read so far, on the calling thread only) and stops when theStatus is
//! cancelled.
//! theLastProto: when it returns false for the PROTO declarations of the text, the last
//! of them; the loop reads up to past it and calls again. Null otherwise.
bool ParseStatementsInParallel(VRMLBase_View& theText, X3DGrouping_X3DGroupingNode& theRoot, VRMLRM_ParserContext& theContext,
                               const Base_ProgressStatus& theStatus, VRMLBase_ProgressStatusHelper* theProgress,
                               const char*& theLastProto);

//! Reads the body of a VRML 2.0 file into a root transform.
class VRMLRM_Parser
{
public:
  //! theReport (optional) receives the warnings of the parse; theInlines and theDepth as
  //! for the context.
  VRMLRM_Parser(const Base_ProgressStatus& theStatus, const Base_UTF16String& theFilePath,
                const VRMLBase_ReadOptions& theOptions = VRMLBase_ReadOptions(), VRMLBase_ReadReport* theReport = nullptr,
                VRMLBase_InlineLoader* theInlines = nullptr, int theDepth = 0);
  ~VRMLRM_Parser();

  //! The stream the text comes from, whose bytes the parse gives back behind it (null,
  //! the default: none).
  void SetStream(const Base_IFStream* theStream) noexcept { myStream = theStream; }

  //! Parses the text after the header line. A cancelled parse returns what it read;
  //! throws VRMLBase_InvalidFile when the text cannot be read.
  boost::intrusive_ptr<X3DGrouping_Transform> Parse(VRMLBase_View& theText);

  //! The PROTOs the text parsed declared (also those of its EXTERNPROTOs).
  const std::shared_ptr<const VRMLRM_ProtoLibrary>& Protos() const noexcept { return myProtos; }

private:
  std::shared_ptr<const VRMLRM_ProtoLibrary> myProtos;
  Base_ProgressStatus myStatus;
  Base_UTF16String myFilePath;
  VRMLBase_ReadOptions myOptions;
  VRMLBase_ReadReport* myReport;
  VRMLBase_InlineLoader* myInlines;
  int myDepth;
  std::shared_ptr<VRMLBase_ProgressStatusHelper> myProgress;
  const Base_IFStream* myStream = nullptr;
};

} // namespace internal
} // namespace tevra

#endif
