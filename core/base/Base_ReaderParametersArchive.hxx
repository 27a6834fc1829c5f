#ifndef Base_ReaderParametersArchive_HeaderFile
#define Base_ReaderParametersArchive_HeaderFile

#include "Base_Export.hxx"
#include "Base_ReaderParametersImpl.hxx"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/basic_archive.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/core/demangle.hpp>
#include <boost/interprocess/streams/bufferstream.hpp>
#include <boost/interprocess/streams/vectorstream.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/void_cast.hpp>

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace tevra {

//! Reader parameters as a Boost binary archive: the standard header, the name of the
//! implementation class, then the implementation object.
//!
//! Loading never trusts a length in the data beyond the bytes that are there: the
//! archive's own signature string and the class name are checked against the buffer
//! size before anything is allocated for them.
class TEVRA_CORE_EXPORT Base_ReaderParametersArchive
{
public:
  //! The class name written first: the demangled run-time type name, namespace included.
  template <class TheImpl>
  static std::string TypeName()
  {
    return boost::core::demangle(typeid(TheImpl).name());
  }

  template <class TheImpl>
  static void Save(const TheImpl& theImpl, std::vector<char>& theBuffer)
  {
    Register<TheImpl>();
    boost::interprocess::basic_vectorstream<std::vector<char>> aStream(std::ios::out | std::ios::binary);
    {
      boost::archive::binary_oarchive anArchive(static_cast<std::ostream&>(aStream));
      const std::string aName = TypeName<TheImpl>();
      anArchive << aName;
      anArchive << theImpl;
    }
    aStream.swap_vector(theBuffer);
  }

  //! Loads into theImpl. False when the archive holds another class (theImpl untouched);
  //! boost::archive::archive_exception when the bytes are not a valid archive (theImpl may
  //! be partly loaded, so pass a scratch object).
  template <class TheImpl>
  static bool Load(const char* theData, std::size_t theSize, TheImpl& theImpl)
  {
    Register<TheImpl>();
    CheckSignatureLength(theData, theSize);
    boost::interprocess::basic_ibufferstream<char> aStream(theData, theSize, std::ios::in | std::ios::binary);
    boost::archive::binary_iarchive anArchive(static_cast<std::istream&>(aStream));
    if (LoadBoundedString(anArchive, aStream, theSize) != TypeName<TheImpl>()) {
      return false;
    }
    anArchive >> theImpl;
    return true;
  }

private:
  template <class TheImpl>
  static void Register()
  {
    static_assert(std::is_base_of<Base_ReaderParametersImpl, TheImpl>::value,
                  "reader parameters must derive from Base_ReaderParametersImpl");
    boost::serialization::void_cast_register<TheImpl, Base_ReaderParametersImpl>();
  }

  //! The archive reads its signature as a length-prefixed string and would allocate
  //! whatever length the first bytes claim; refuse anything but the signature's length.
  static void CheckSignatureLength(const char* theData, std::size_t theSize)
  {
    std::size_t aLength = 0;
    if (theData == nullptr || theSize < sizeof(aLength)) {
      throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error);
    }
    std::memcpy(&aLength, theData, sizeof(aLength));
    if (aLength != std::string_view(boost::archive::BOOST_ARCHIVE_SIGNATURE()).size()) {
      throw boost::archive::archive_exception(boost::archive::archive_exception::invalid_signature);
    }
  }

  //! Reads a string as the archive writes one (its length, then its bytes), refusing a
  //! length longer than what is left of the buffer.
  static std::string LoadBoundedString(boost::archive::binary_iarchive& theArchive,
                                       std::istream& theStream,
                                       std::size_t theSize)
  {
    std::size_t aLength = 0;
    theArchive >> aLength;
    const std::streamoff aPosition = theStream.tellg();
    if (aPosition < 0 || static_cast<std::size_t>(aPosition) > theSize || aLength > theSize - static_cast<std::size_t>(aPosition)) {
      throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error);
    }
    std::string aText(aLength, '\0');
    if (aLength > 0) {
      theArchive.load_binary(&aText[0], aLength);
    }
    return aText;
  }
};

} // namespace tevra

#endif
