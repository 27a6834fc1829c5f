#ifndef Base_ConverterPlugin_HeaderFile
#define Base_ConverterPlugin_HeaderFile

#include "Base_Export.hxx"

#include <Base_ConverterExportedFactory.hxx>
#include <Base_UTF16String.hxx>

#include <cstddef>
#include <memory>
#include <vector>

namespace tevra {

class Base_FileFormatRecognizer;

//! One loaded format plug-in: its shared library and the factory its entry point made.
//! The library stays loaded while the plug-in or anything it handed out (a reader, a
//! writer, the factory) is alive.
class TEVRA_CORE_EXPORT Base_ConverterPlugin
{
public:
  //! Loads the shared library at thePath and creates its factory. Null when the file is
  //! not a loadable library or does not export `CreateConverterFactory` itself (a symbol
  //! of a library it depends on does not count); theProblem then says why, and
  //! theIsOtherLibrary (if given) tells a library that loads but is no plug-in at all.
  static std::shared_ptr<Base_ConverterPlugin> Load(const Base_UTF16String& thePath, Base_UTF16String& theProblem,
                                                    bool* theIsOtherLibrary = nullptr);

  Base_ConverterPlugin(const Base_ConverterPlugin&) = delete;
  Base_ConverterPlugin& operator=(const Base_ConverterPlugin&) = delete;
  ~Base_ConverterPlugin();

  const Base_UTF16String& Path() const noexcept { return myPath; }

  std::vector<Base_UTF16String> ReadExtensions() const;
  std::vector<Base_UTF16String> WriteExtensions() const;
  bool RecognizeFileToRead(const Base_UTF16String& thePath) const;
  bool RecognizeFileToWrite(const Base_UTF16String& thePath) const;

  //! A reader with the factory's reader parameters (shared, not copied).
  std::shared_ptr<Base_Reader> CreateReader() const;
  std::shared_ptr<Base_Writer> CreateWriter() const;

  //! False (and logged) when theParameters are not of the plug-in's own class.
  bool SetReaderParameters(const Base_ReaderParameters& theParameters);
  bool SetWriterParameters(const Base_WriterParameters& theParameters);

  //! The archive of theParameters in theBuffer; false (and logged) for another class.
  bool WriteReaderParameters(const Base_ReaderParameters& theParameters, std::vector<char>& theBuffer) const;
  //! Loads an archive written by WriteReaderParameters into the factory's reader
  //! parameters. False (and logged) for an archive of another class or one that is not
  //! valid ("invalid parameter archive: ..."); the parameters are then unchanged.
  bool ReadReaderParameters(const char* theData, std::size_t theSize);

  //! The plug-in's factory; it keeps the library loaded too.
  const std::shared_ptr<Base_ConverterExportedFactory>& Factory() const noexcept { return myFactory; }

private:
  class Library;

  Base_ConverterPlugin(const Base_UTF16String& thePath,
                       const std::shared_ptr<Library>& theLibrary,
                       const std::shared_ptr<Base_ConverterExportedFactory>& theFactory);

  Base_UTF16String myPath;
  std::shared_ptr<Library> myLibrary;
  std::shared_ptr<Base_ConverterExportedFactory> myFactory;
  std::shared_ptr<Base_FileFormatRecognizer> myRecognizer;
};

} // namespace tevra

#endif
