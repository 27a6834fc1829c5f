#ifndef VRMLV1RM_parser_HeaderFile
#define VRMLV1RM_parser_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>
#include <scene/VRMLBase_ReadOptions.hxx>
#include <scene/VRMLBase_WarningKind.hxx>
#include <syntax/VRMLBase_DepthScope.hxx>
#include <syntax/VRMLBase_ParserHangupDetector.hxx>
#include <syntax/statement_header.hxx>
#include <vrml1/schema/VRMLV1Schema_Group.hxx>

#include <memory>
#include <string>
#include <unordered_map>

namespace tevra {
namespace internal {

class VRMLBase_InlineLoader;
struct VRMLBase_NodeType;
class VRMLBase_ReadReport;
class VRMLBase_ProgressStatusHelper;
class VRMLV1RM_DEFContainer;
class VRMLV1RM_Driver;

//! Node type name -> the driver that reads such a node.
typedef std::unordered_map<std::string, std::shared_ptr<VRMLV1RM_Driver>> VRMLV1RM_DriverMap;

//! The process-wide VRML 1.0 node registry: complete before anyone can see it, never
//! changed afterwards.
const VRMLV1RM_DriverMap& VRMLV1RM_DriverRegistry();

//! What one VRML 1.0 parse hands to every driver.
class VRMLV1RM_ParserContext
{
public:
  //! theInlines (optional) reads the files WWWInline nodes name; theDepth is the nesting
  //! the parse starts at (that of the inline node, for an inlined file).
  VRMLV1RM_ParserContext(const Base_UTF16String& theFilePath, VRMLV1RM_DEFContainer& theDEFContainer, const VRMLBase_View& theText,
                         const VRMLBase_ReadOptions& theOptions = VRMLBase_ReadOptions(), VRMLBase_ReadReport* theReport = nullptr,
                         VRMLBase_ProgressStatusHelper* theProgress = nullptr, VRMLBase_InlineLoader* theInlines = nullptr,
                         int theDepth = 0)
    : myGuard(theText), myFilePath(theFilePath), myDEFContainer(&theDEFContainer), myOptions(theOptions), myReport(theReport),
      myProgress(theProgress), myInlines(theInlines), myDepth(theDepth)
  {}

  VRMLBase_ParserHangupDetector& Guard() { return myGuard; }
  const Base_UTF16String& FilePath() const { return myFilePath; }
  //! The file the text at a position was written in: this one (VRML 1.0 has no PROTO).
  const Base_UTF16String& FileOf(const char*) const { return myFilePath; }
  const VRMLBase_ReadOptions& Options() const { return myOptions; }
  VRMLV1RM_DEFContainer& DEFContainer() { return *myDEFContainer; }
  //! The node whose body is being read: the fields it may have. Set by VRMLBase_NodeScope.
  const VRMLBase_NodeType*& BodyNode() noexcept { return myBodyNode; }
  //! The read's report, or null.
  VRMLBase_ReadReport* Report() const { return myReport; }
  //! Counts and logs a warning at thePosition; nothing without a report.
  void Warn(VRMLBase_WarningKind theKind, const char* thePosition, const std::string& theMessage);

  //! Counts a statement for the progress report (nothing when the read reports none).
  void TickProgress();

  //! VRML 1.0 has no PROTO: a word between the fields is never one.
  bool ReadFieldProto(const VRMLBase_View&, VRMLBase_View&) const noexcept { return false; }

  //! Reads inlined files; null when the read leaves WWWInline nodes out.
  VRMLBase_InlineLoader* Inlines() const { return myInlines; }
  //! How deep the statement being read nests.
  int Depth() const { return myDepth; }

  //! One more level of nesting for the lifetime of the scope, which throws past its
  //! limit, naming thePosition.
  VRMLBase_DepthScope Deeper(const char* thePosition) { return VRMLBase_DepthScope(myDepth, thePosition); }

private:
  VRMLBase_ParserHangupDetector myGuard;
  Base_UTF16String myFilePath;
  VRMLV1RM_DEFContainer* myDEFContainer;
  VRMLBase_ReadOptions myOptions;
  VRMLBase_ReadReport* myReport;
  VRMLBase_ProgressStatusHelper* myProgress;
  VRMLBase_InlineLoader* myInlines;
  int myDepth;
  const VRMLBase_NodeType* myBodyNode = nullptr;
};

//! Reads the node of a statement whose header was read; null for a USE or a node type
//! the registry does not hold (its body is passed over by the next header). Names the
//! entity and registers DEF names.
VRMLV1Schema_EntityHandle ParseNode(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext);

//! Reads one statement into theGroup's children: the node, or a waiting entry for a USE.
void ParseChildNode(const StatementHeader& theHeader, VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext,
                    VRMLV1Schema_Group& theGroup);

//! Reads the body of a VRML 1.0 file into a tree of entities under one root group.
class VRMLV1RM_Parser
{
public:
  //! theInlines and theDepth as for VRMLV1RM_ParserContext.
  VRMLV1RM_Parser(const Base_ProgressStatus& theStatus, const Base_UTF16String& theFilePath,
                  const VRMLBase_ReadOptions& theOptions = VRMLBase_ReadOptions(), VRMLBase_ReadReport* theReport = nullptr,
                  VRMLBase_InlineLoader* theInlines = nullptr, int theDepth = 0);
  ~VRMLV1RM_Parser();

  //! Parses the text after the header line; never null. A cancelled parse returns what
  //! it read; throws VRMLBase_InvalidFile when the text cannot be read.
  boost::intrusive_ptr<VRMLV1Schema_Group> Parse(VRMLBase_View& theText);

private:
  //! The statements of the file, until the text is used up or the read is cancelled.
  void ParseStatements(VRMLBase_View& theText, VRMLV1RM_ParserContext& theContext, VRMLV1Schema_Group& theRoot);

  Base_ProgressStatus myStatus;
  Base_UTF16String myFilePath;
  VRMLBase_ReadOptions myOptions;
  VRMLBase_ReadReport* myReport;
  VRMLBase_InlineLoader* myInlines;
  int myDepth;
  std::shared_ptr<VRMLBase_ProgressStatusHelper> myProgress;
};

} // namespace internal
} // namespace tevra

#endif
