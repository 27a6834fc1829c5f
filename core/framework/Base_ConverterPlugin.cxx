/*
 * Opens a format plug-in's shared library and forwards calls to the factory that its entry point
 * creates. Load checks the library step by step and only then builds the plug-in, whose
 * constructor wraps the factory and its recognizer with KeepLoaded. Readers and writers are
 * wrapped the same way, so they hold the library themselves and can outlive the plug-in. The
 * parameter methods turn a refusal by the factory into false and a log entry.
 */
#include "Base_ConverterPlugin.hxx"

#include <Base_FileFormatRecognizer.hxx>
#include <Base_Logger.hxx>
#include <Base_Reader.hxx>
#include <Base_Writer.hxx>

#include <boost/archive/archive_exception.hpp>

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace tevra {

namespace {

// Callers pass their own __LINE__, so the logged location is the failed check and not this helper.
void LogError(const Base_UTF16String& theText, const char* theFunction, int theLine)
{
  Base_Logger::GlobalInstance().Log(Base_LogLevel_Error, theText, Base_LogLocation{theFunction, "Base_ConverterPlugin.cxx", theLine});
}

//! Whether theSymbol lies in the library file thePath, not in one it depends on
//! (dlsym on a handle also searches the library's dependencies).
bool IsDefinedIn(const void* theSymbol, const std::string& thePath)
{
  Dl_info anInfo{};
  // dladdr returns 0 on failure, the reverse of many C calls.
  if (dladdr(theSymbol, &anInfo) == 0 || anInfo.dli_fname == nullptr) {
    return false;
  }
  std::error_code anError;
  // Compares the files themselves and not the spelling of their paths, so a relative path or a
  // symbolic link still matches. With anError given, a path that cannot be examined yields false
  // and no exception.
  return std::filesystem::equivalent(anInfo.dli_fname, thePath, anError) && !anError;
}

//! Keeps theLibrary loaded for as long as the returned pointer (or a copy) lives.
template <class TheObject, class TheLibrary>
std::shared_ptr<TheObject> KeepLoaded(std::shared_ptr<TheObject> theObject, const std::shared_ptr<TheLibrary>& theLibrary)
{
  // A null object stays a plain null pointer and holds no reference to the library.
  if (!theObject) {
    return nullptr;
  }
  struct Holder
  {
    std::shared_ptr<TheLibrary> Library; // declared first: released after the object
    std::shared_ptr<TheObject> Object;
  };
  auto aHolder = std::make_shared<Holder>(Holder{theLibrary, std::move(theObject)});
  TheObject* anObject = aHolder->Object.get();
  // The aliasing constructor: the result points at the object but counts references to the holder.
  // The last copy destroys the holder, and the object's destructor, whose code may lie in the
  // library, runs before the library can be closed.
  return std::shared_ptr<TheObject>(std::move(aHolder), anObject);
}

} // namespace

//! An open shared library, closed with the last reference.
class Base_ConverterPlugin::Library
{
public:
  // theHandle must come from a successful dlopen, as the destructor closes it unchecked; copying
  // is deleted so that one handle is closed once.
  explicit Library(void* theHandle) : myHandle(theHandle) {}
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { dlclose(myHandle); }

  void* Handle() const noexcept { return myHandle; }

private:
  void* myHandle;
};

// theProblem is written on each null return and left untouched on success.
std::shared_ptr<Base_ConverterPlugin> Base_ConverterPlugin::Load(const Base_UTF16String& thePath, Base_UTF16String& theProblem,
                                                                bool* theIsOtherLibrary)
{
  // Cleared first, so a failed dlopen or a null factory reports false; only the entry point check
  // below sets it.
  if (theIsOtherLibrary != nullptr) {
    *theIsOtherLibrary = false;
  }
  const std::string aPath = thePath.ToUTF8();
  dlerror();
  // RTLD_NOW makes unresolved symbols fail here and not at a later call. RTLD_LOCAL keeps the
  // library's symbols out of later lookups by other libraries, so plug-ins can all export the same
  // entry point name.
  void* aHandle = dlopen(aPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (aHandle == nullptr) {
    const char* aReason = dlerror();
    theProblem = Base_UTF16String("not a loadable library: ") + Base_UTF16String(aReason ? aReason : aPath.c_str());
    return nullptr;
  }
  // From here on each early return closes the library through this pointer.
  auto aLibrary = std::make_shared<Library>(aHandle);

  void* aSymbol = dlsym(aHandle, Base_CreateConverterFactoryName);
  if (aSymbol == nullptr || !IsDefinedIn(aSymbol, aPath)) {
    theProblem = Base_UTF16String("no entry point ") + Base_UTF16String(Base_CreateConverterFactoryName);
    if (theIsOtherLibrary != nullptr) {
      *theIsOtherLibrary = true;
    }
    return nullptr;
  }
  Base_CreateConverterFactoryFunction aCreate = nullptr;
  static_assert(sizeof(aCreate) == sizeof(aSymbol), "function and object pointers differ in size");
  // Copying the bytes avoids a cast from object to function pointer, which C++ supports only
  // conditionally.
  std::memcpy(&aCreate, &aSymbol, sizeof(aCreate));

  // Declared after aLibrary and so destroyed before it, while the factory's code is still loaded.
  std::shared_ptr<Base_ConverterExportedFactory> aFactory(aCreate());
  if (!aFactory) {
    theProblem = Base_UTF16String("no factory from ") + thePath;
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<Base_ConverterPlugin>(new Base_ConverterPlugin(thePath, aLibrary, aFactory));
}

// Members are initialized in their declared order: myFactory must come before myRecognizer, which
// is made from it. theFactory must not be null; Load has checked that.
Base_ConverterPlugin::Base_ConverterPlugin(const Base_UTF16String& thePath,
                                           const std::shared_ptr<Library>& theLibrary,
                                           const std::shared_ptr<Base_ConverterExportedFactory>& theFactory)
  : myPath(thePath),
    myLibrary(theLibrary),
    myFactory(KeepLoaded(theFactory, theLibrary)),
    myRecognizer(KeepLoaded(myFactory->CreateRecognizer(), theLibrary))
{}

Base_ConverterPlugin::~Base_ConverterPlugin() = default;

std::vector<Base_UTF16String> Base_ConverterPlugin::ReadExtensions() const
{
  // A factory that gives no recognizer leaves myRecognizer null, and the plug-in then lists no
  // extensions.
  return myRecognizer ? myRecognizer->ReadExtensions() : std::vector<Base_UTF16String>();
}

std::vector<Base_UTF16String> Base_ConverterPlugin::WriteExtensions() const
{
  return myRecognizer ? myRecognizer->WriteExtensions() : std::vector<Base_UTF16String>();
}

bool Base_ConverterPlugin::RecognizeFileToRead(const Base_UTF16String& thePath) const
{
  return myFactory->RecognizeFileToRead(thePath);
}

bool Base_ConverterPlugin::RecognizeFileToWrite(const Base_UTF16String& thePath) const
{
  return myFactory->RecognizeFileToWrite(thePath);
}

std::shared_ptr<Base_Reader> Base_ConverterPlugin::CreateReader() const
{
  // The reader gets a reference to the library, not to this plug-in.
  return KeepLoaded(myFactory->CreateReader(), myLibrary);
}

std::shared_ptr<Base_Writer> Base_ConverterPlugin::CreateWriter() const
{
  return KeepLoaded(myFactory->CreateWriter(), myLibrary);
}

bool Base_ConverterPlugin::SetReaderParameters(const Base_ReaderParameters& theParameters)
{
  if (!myFactory->SetReaderParameters(theParameters)) {
    LogError(Base_UTF16String("reader parameters of another format for ") + myPath, "Base_ConverterPlugin::SetReaderParameters", __LINE__);
    return false;
  }
  return true;
}

bool Base_ConverterPlugin::SetWriterParameters(const Base_WriterParameters& theParameters)
{
  if (!myFactory->SetWriterParameters(theParameters)) {
    LogError(Base_UTF16String("writer parameters of another format for ") + myPath, "Base_ConverterPlugin::SetWriterParameters", __LINE__);
    return false;
  }
  return true;
}

bool Base_ConverterPlugin::WriteReaderParameters(const Base_ReaderParameters& theParameters, std::vector<char>& theBuffer) const
{
  if (!myFactory->WriteReaderParameters(theParameters, theBuffer)) {
    LogError(Base_UTF16String("reader parameters of another format for ") + myPath, "Base_ConverterPlugin::WriteReaderParameters", __LINE__);
    return false;
  }
  return true;
}

bool Base_ConverterPlugin::ReadReaderParameters(const char* theData, std::size_t theSize)
{
  // A refusal by the factory and an archive_exception both end as false, each with its own log
  // text; exceptions of other types reach the caller.
  try {
    if (!myFactory->ReadReaderParameters(theData, theSize)) {
      LogError(Base_UTF16String("parameter archive of another format for ") + myPath, "Base_ConverterPlugin::ReadReaderParameters", __LINE__);
      return false;
    }
  } catch (const boost::archive::archive_exception& anError) {
    LogError(Base_UTF16String("invalid parameter archive: ") + Base_UTF16String(anError.what()), "Base_ConverterPlugin::ReadReaderParameters", __LINE__);
    return false;
  }
  return true;
}

} // namespace tevra
