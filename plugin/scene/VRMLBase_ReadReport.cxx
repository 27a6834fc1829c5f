/*
 * Counts each warning in the caller's diagnostics, then logs it with its location while its kind
 * is below the limit; Finish reads the same counts to sum up the rest.
 */
#include <scene/VRMLBase_ReadReport.hxx>

#include <Base_Logger.hxx>

namespace tevra {
namespace internal {

namespace {

void LogWarning(const std::string& theText)
{
  Base_Logger::GlobalInstance().Log(Base_LogLevel_Warning, Base_UTF16String(theText),
                                    Base_LogLocation{"VRMLBase_ReadReport::Warn", "VRMLBase_ReadReport.cxx", __LINE__});
}

} // namespace

VRMLBase_ReadReport::VRMLBase_ReadReport(const Base_UTF16String& thePath, const VRMLBase_View& theText,
                                         Base_ReadDiagnostics& theDiagnostics)
  : myPath(thePath), myLocator(theText.data(), theText.data() + theText.size()), myDiagnostics(theDiagnostics)
{}

void VRMLBase_ReadReport::Warn(const char* theKind, const char* thePosition, const std::string& theMessage)
{
  myDiagnostics.Add(theKind);
  // The count already includes this warning, so with a limit of 5 the fifth is logged and the
  // sixth is not. Leaving here also spares the work of locating the position.
  if (myDiagnostics.Count(theKind) > THE_LOGGED_PER_KIND || !Base_Logger::GlobalInstance().CanAccept(Base_LogLevel_Warning)) {
    return;
  }
  std::string aText = myPath.ToUTF8();
  const VRMLBase_TextLocation aLocation = myLocator.Locate(thePosition);
  if (aLocation.IsKnown()) {
    aText += ":" + std::to_string(aLocation.Line) + ":" + std::to_string(aLocation.Column);
  }
  LogWarning(aText + ": " + theMessage);
}

void VRMLBase_ReadReport::Finish()
{
  for (const Base_ReadDiagnostics::KindCount& aKind : myDiagnostics.Counts()) {
    // A count of 12 gives "7 more" and "12 in all"; a count of 5 gives no line. The test also
    // keeps the subtraction above zero.
    if (aKind.second > THE_LOGGED_PER_KIND) {
      LogWarning(myPath.ToUTF8() + ": " + std::to_string(aKind.second - THE_LOGGED_PER_KIND) + " more warnings of kind \""
                 + aKind.first + "\" (" + std::to_string(aKind.second) + " in all)");
    }
  }
}

} // namespace internal
} // namespace tevra
