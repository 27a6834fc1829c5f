/*
 * Implements a format's factory calls on top of the classes given as template arguments:
 * recognizing files, creating readers and writers, and exchanging parameters. The factory keeps
 * one reader and one writer parameter handle and assigns them to what it creates.
 * SetReaderParameters replaces the reader handle, whereas ReadReaderParameters changes the values
 * behind it, so only the latter reaches readers that already share them.
 */
#ifndef Base_ReaderWriterExportedFactory_HeaderFile
#define Base_ReaderWriterExportedFactory_HeaderFile

#include "Base_ConverterExportedFactory.hxx"
#include "Base_Export.hxx"
#include "Base_FileFormatRecognizer.hxx"
#include "Base_ReaderParameters.hxx"
#include "Base_ReaderParametersArchive.hxx"
#include "Base_WriterParameters.hxx"

#include <memory>
#include <type_traits>

namespace tevra {

//! The factory of a format with one reader and one writer class: everything a plug-in
//! needs besides its classes. It keeps default reader and writer parameters; readers and
//! writers it creates share them (parameters are handles on one implementation object).
template <class TheReader,
          class TheReaderParameters,
          class TheReaderParametersImpl,
          class TheWriter,
          class TheWriterParameters,
          class TheWriterParametersImpl,
          class TheRecognizer>
class TEVRA_CORE_EXPORT Base_ReaderWriterExportedFactory : public Base_ConverterExportedFactory
{
  // The downcasts and archive calls below rely on these relations, so a mismatched argument stops
  // the build here.
  static_assert(std::is_base_of<Base_ReaderParameters, TheReaderParameters>::value, "reader parameters class");
  static_assert(std::is_base_of<Base_ReaderParametersImpl, TheReaderParametersImpl>::value, "reader parameters implementation");
  static_assert(std::is_base_of<Base_WriterParameters, TheWriterParameters>::value, "writer parameters class");
  static_assert(std::is_base_of<Base_WriterParametersImpl, TheWriterParametersImpl>::value, "writer parameters implementation");
  static_assert(std::is_base_of<Base_FileFormatRecognizer, TheRecognizer>::value, "recognizer class");

public:
  ~Base_ReaderWriterExportedFactory() override = default;

  bool RecognizeFileToRead(const Base_UTF16String& thePath) const override
  {
    return TheRecognizer().RecognizeFileToRead(thePath);
  }

  bool RecognizeFileToWrite(const Base_UTF16String& thePath) const override
  {
    return TheRecognizer().RecognizeFileToWrite(thePath);
  }

  std::shared_ptr<Base_Reader> CreateReader() const override
  {
    auto aReader = std::make_shared<TheReader>();
    // Parameters must give a modifiable reference. Assigning the handle shares the implementation
    // object instead of copying values, and its shared pointer keeps that object alive for the
    // reader even after the factory is gone.
    aReader->Parameters() = myReaderParameters;
    return aReader;
  }

  std::shared_ptr<Base_Writer> CreateWriter() const override
  {
    auto aWriter = std::make_shared<TheWriter>();
    aWriter->Parameters() = myWriterParameters;
    return aWriter;
  }

  bool SetReaderParameters(const Base_ReaderParameters& theParameters) override
  {
    const auto* aParameters = dynamic_cast<const TheReaderParameters*>(&theParameters);
    if (aParameters == nullptr) {
      return false;
    }
    // Readers created earlier keep the previous implementation object; those created from now on
    // share the caller's, including changes the caller makes later.
    myReaderParameters = *aParameters;
    return true;
  }

  bool WriteReaderParameters(const Base_ReaderParameters& theParameters, std::vector<char>& theBuffer) const override
  {
    const auto* aParameters = dynamic_cast<const TheReaderParameters*>(&theParameters);
    // Two casts are needed because a handle of the right class can still hold an implementation of
    // another class. Either mismatch returns false before theBuffer is touched.
    const auto* anImpl = aParameters ? dynamic_cast<const TheReaderParametersImpl*>(aParameters->Impl().get()) : nullptr;
    if (anImpl == nullptr) {
      return false;
    }
    Base_ReaderParametersArchive::Save(*anImpl, theBuffer);
    return true;
  }

  bool ReadReaderParameters(const char* theData, std::size_t theSize) override
  {
    // Load into a scratch object so that a refused or broken archive changes nothing;
    // then copy the values into the implementation the readers already share.
    TheReaderParametersImpl aLoaded;
    // False here means the archive names another class. Malformed bytes raise
    // boost::archive::archive_exception instead, which passes through to the caller, so both
    // outcomes need handling.
    if (!Base_ReaderParametersArchive::Load(theData, theSize, aLoaded)) {
      return false;
    }
    // AssignArchived is not virtual: the pointer's static type picks the version, so the cast is
    // what reaches one that TheReaderParametersImpl declares for its extra values.
    if (auto* anImpl = dynamic_cast<TheReaderParametersImpl*>(myReaderParameters.Impl().get())) {
      anImpl->AssignArchived(aLoaded);
    } else {
      // With an implementation of another class, only the values of Base_ReaderParametersImpl are
      // copied.
      myReaderParameters.Impl()->AssignArchived(aLoaded);
    }
    return true;
  }

  bool SetWriterParameters(const Base_WriterParameters& theParameters) override
  {
    // As for readers, parameters of another format's class are refused and the current handle
    // stays.
    const auto* aParameters = dynamic_cast<const TheWriterParameters*>(&theParameters);
    if (aParameters == nullptr) {
      return false;
    }
    myWriterParameters = *aParameters;
    return true;
  }

  std::shared_ptr<Base_FileFormatRecognizer> CreateRecognizer() const override
  {
    return std::make_shared<TheRecognizer>();
  }

  // The const covers the handle only: a copy of it shares the same values, so writing through the
  // copy changes this factory's defaults.
  const TheReaderParameters& ReaderParameters() const noexcept { return myReaderParameters; }
  const TheWriterParameters& WriterParameters() const noexcept { return myWriterParameters; }

private:
  TheReaderParameters myReaderParameters;
  TheWriterParameters myWriterParameters;
};

} // namespace tevra

#endif
