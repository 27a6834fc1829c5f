#ifndef VRMLRM_parser_HeaderFile
#define VRMLRM_parser_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>
#include <scene/VRMLBase_Scene.hxx>

#include <memory>
#include <string>
#include <unordered_map>

namespace tevra {
namespace internal {

class VRMLRM_Driver;

//! Node type name -> the driver that reads such a node.
typedef std::unordered_map<std::string, std::shared_ptr<VRMLRM_Driver>> VRMLRM_DriverMap;

//! The process-wide node registry, filled on first access. The first access must happen
//! once, before any parse (the reader's constructor makes it under a lock).
const VRMLRM_DriverMap& DriverRegistry();

//! Reads the body of a VRML 2.0 file into a root transform (placeholder until the
//! parser lands).
class VRMLRM_Parser
{
public:
  VRMLRM_Parser(const Base_ProgressStatus& theStatus, const Base_UTF16String& theFilePath);

  //! Parses the text after the header line; throws VRMLRM_InvalidFile on a stall.
  boost::intrusive_ptr<X3DGrouping_Transform> Parse(VRMLBase_View& theText);

private:
  Base_ProgressStatus myStatus;
  Base_UTF16String myFilePath;
};

} // namespace internal
} // namespace tevra

#endif
