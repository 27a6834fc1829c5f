#ifndef Base_ConverterExportedFactory_HeaderFile
#define Base_ConverterExportedFactory_HeaderFile

#include "Base_Export.hxx"
#include "Base_UTF16String.hxx"

#include <cstddef>
#include <memory>
#include <vector>

namespace tevra {

class Base_FileFormatRecognizer;
class Base_Reader;
class Base_ReaderParameters;
class Base_Writer;
class Base_WriterParameters;

//! What a format plug-in hands to the converter framework: its exported
//! `CreateConverterFactory` returns one of these, which the caller owns and deletes.
//! The framework calls it only through this table, so the order of the operations is
//! part of the plug-in interface and must not change.
class TEVRA_CORE_EXPORT Base_ConverterExportedFactory
{
public:
  virtual ~Base_ConverterExportedFactory() = default;

  virtual bool RecognizeFileToRead(const Base_UTF16String& thePath) const = 0;
  virtual bool RecognizeFileToWrite(const Base_UTF16String& thePath) const = 0;

  //! A reader sharing the factory's reader parameters (a change through either is seen by both).
  virtual std::shared_ptr<Base_Reader> CreateReader() const = 0;
  //! A writer sharing the factory's writer parameters.
  virtual std::shared_ptr<Base_Writer> CreateWriter() const = 0;

  //! Shares theParameters when they are of the format's own class; false otherwise.
  virtual bool SetReaderParameters(const Base_ReaderParameters& theParameters) = 0;
  //! Puts theParameters into theBuffer as a binary archive (the class name first);
  //! false when they are not of the format's own class.
  virtual bool WriteReaderParameters(const Base_ReaderParameters& theParameters, std::vector<char>& theBuffer) const = 0;
  //! Loads parameters written by WriteReaderParameters into the factory's own reader
  //! parameters, in place. False for an archive of another class; an archive that is not
  //! valid raises boost::archive::archive_exception. Either way nothing is changed.
  virtual bool ReadReaderParameters(const char* theData, std::size_t theSize) = 0;

  //! As SetReaderParameters, for writers.
  virtual bool SetWriterParameters(const Base_WriterParameters& theParameters) = 0;

  virtual std::shared_ptr<Base_FileFormatRecognizer> CreateRecognizer() const = 0;
};

//! The type of the entry point every format plug-in exports with C linkage.
using Base_CreateConverterFactoryFunction = Base_ConverterExportedFactory* (*)();

//! The name under which the framework looks the entry point up.
constexpr const char* Base_CreateConverterFactoryName = "CreateConverterFactory";

} // namespace tevra

#endif
