/*
 * Tests how the VRML plug-in's factory holds the parameters that readers and writers use, and how
 * those parameters survive a trip through a binary archive. The fixture finds the plug-in by file
 * name, and the tests then go through the plug-in or straight to its factory and look at the
 * parameters a new reader gets. Two kinds of check recur: comparing Impl() tells whether two
 * handles share one object, and comparing Fields() tells whether the values agree. Archives are
 * built by saving real parameters, or by patching the bytes of saved ones to imitate older class
 * versions and damaged data.
 */
#include <Base_ConverterFramework.hxx>
#include <Base_Logger.hxx>
#include <frontend/VRMLExport_ConverterExportedFactory.hxx>

#include <gtest/gtest.h>

#include <boost/archive/binary_oarchive.hpp>
#include <boost/interprocess/streams/vectorstream.hpp>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <tuple>

using namespace tevra;

namespace {

// make_tuple copies the values, so the result is a snapshot that later changes to the parameters
// do not reach. The text tolerance and the release of the scene are not among these fields, so
// tests that care about them check them separately.
auto Fields(const Base_ReaderParametersImpl& theImpl)
{
  return std::make_tuple(theImpl.ReadTextures(), theImpl.ReadMaterials(), theImpl.ReadNormals(), theImpl.ReadLines(),
                         theImpl.ReadPoints(), theImpl.TessellatePrimitives(), theImpl.SkipEmptyParts(),
                         theImpl.UnitCoef(), theImpl.AngleUnitCoef(), theImpl.LengthUnit(), theImpl.PrimitiveSegments());
}

auto Fields(const Base_ReaderParameters& theParameters)
{
  return Fields(*theParameters.Impl());
}

//! Parameters that differ from the defaults in every field.
VRML_ReaderParameters ChangedParameters()
{
  VRML_ReaderParameters aParameters;
  Base_ReaderParametersImpl& anImpl = *aParameters.Impl();
  anImpl.ReadTextures() = false;
  anImpl.ReadMaterials() = false;
  anImpl.ReadNormals() = false;
  anImpl.ReadLines() = false;
  anImpl.ReadPoints() = false;
  anImpl.TessellatePrimitives() = false;
  anImpl.SkipEmptyParts() = false;
  // UnitCoef() is part of Fields() but is not assigned here, because the unit goes through its
  // setter.
  anImpl.SetLengthUnit(Base_LengthUnit_Inch);
  anImpl.AngleUnitCoef() = 0.5;
  anImpl.PrimitiveSegments() = 7;
  // These two are set through the VRML handle, not through the core's Impl, whose fields are set
  // above.
  aParameters.TextTolerance() = 0.002f;
  aParameters.ReleaseSceneOnTransfer() = true;
  return aParameters;
}

//! Reader parameters of some other format, for archives of another class.
class OtherParametersImpl : public Base_ReaderParametersImpl
{
public:
  template <class Archive>
  void serialize(Archive& theArchive, const unsigned int theVersion)
  {
    // The base's serialize is called directly, so its fields go into the archive as this class's
    // own, with no separate record for a base class. With no BOOST_CLASS_VERSION for this class,
    // Boost gives it version 0.
    Base_ReaderParametersImpl::serialize(theArchive, theVersion);
  }
};

//! The VRML reader parameters as class version 1 wrote them: the core's fields and the
//! text tolerance.
class VersionOneParametersImpl : public Base_ReaderParametersImpl
{
public:
  // 0.125 is a power of two and so exact in a float, which lets the loaded value be compared with
  // ==.
  float TextTolerance = 0.125f;

  template <class Archive>
  void serialize(Archive& theArchive, const unsigned int theVersion)
  {
    Base_ReaderParametersImpl::serialize(theArchive, theVersion);
    // The tolerance must follow the core's fields: a binary archive has no field names, so only
    // the order tells a loader which bytes are which.
    theArchive & TextTolerance;
  }
};

} // namespace

// The macro specialises a template in Boost's own namespace, so it has to stand at global scope;
// that is why the unnamed namespace is closed before it and opened again after it. It must also
// come before the first use that saves the class.
BOOST_CLASS_VERSION(VersionOneParametersImpl, 1)

namespace {

//! The archive of theOld with its class name put right: an archive of the VRML reader
//! parameters of the version theOld's class has.
template <typename Old>
std::string AsVRMLArchive(const Old& theOld)
{
  std::vector<char> aBuffer;
  Base_ReaderParametersArchive::Save(theOld, aBuffer);
  const std::string anOldName = Base_ReaderParametersArchive::TypeName<Old>();
  const std::string aName = Base_ReaderParametersArchive::TypeName<VRML_ReaderParametersImpl>();
  std::string aBytes(aBuffer.begin(), aBuffer.end());
  const std::size_t anAt = aBytes.find(anOldName);
  EXPECT_NE(anAt, std::string::npos);
  // EXPECT_NE records the failure but does not stop the function. Without this return, the replace
  // below would start from npos - 8, far past the end, and throw.
  if (anAt == std::string::npos) {
    return aBytes;
  }
  const std::uint64_t aLength = aName.size();
  // The name is stored as an eight-byte length followed by its characters, so both are replaced
  // together, starting eight bytes before the name. For a new name of 32 characters the length
  // becomes 32; leaving the old one would make the loader read too few or too many characters and
  // misplace all that follows.
  aBytes.replace(anAt - sizeof(aLength), sizeof(aLength) + anOldName.size(), std::string(reinterpret_cast<const char*>(&aLength), sizeof(aLength)) + aName);
  return aBytes;
}

// Constructing a Boost archive already writes its signature and header, so an archive that saves
// nothing measures exactly that part. In a parameter archive the length of the class name starts
// at this offset, which the test of invalid archives relies on.
std::size_t ArchiveHeaderSize()
{
  boost::interprocess::basic_vectorstream<std::vector<char>> aStream(std::ios::out | std::ios::binary);
  {
    boost::archive::binary_oarchive anArchive(static_cast<std::ostream&>(aStream));
  }
  return aStream.vector().size();
}

// GoogleTest builds a new fixture for each test and skips the test body when an ASSERT in SetUp
// fails, so the tests use myPlugin and myFactory without checking them again.
class VRMLFactory : public ::testing::Test
{
protected:
  void SetUp() override
  {
    myPlugin = myFramework.FindPluginToRead(Base_UTF16String("model.wrl"));
    ASSERT_NE(myPlugin, nullptr);
    myFactory = dynamic_cast<VRMLExport_ConverterExportedFactory*>(myPlugin->Factory().get());
    ASSERT_NE(myFactory, nullptr);
  }

  VRML_Reader& NewReader() const
  {
    myReaders.push_back(myPlugin->CreateReader());
    // The reference stays valid until the fixture ends: myReaders owns the reader, and when the
    // vector grows it moves the pointers, not the readers. A reader of another class would raise
    // std::bad_cast.
    return dynamic_cast<VRML_Reader&>(*myReaders.back());
  }

  std::vector<char> Archive(const Base_ReaderParameters& theParameters) const
  {
    std::vector<char> aBuffer;
    EXPECT_TRUE(myPlugin->WriteReaderParameters(theParameters, aBuffer));
    return aBuffer;
  }

  // Members are destroyed in reverse order, so the readers go first, then the plug-in, then the
  // framework. myFactory is a plain pointer that owns nothing and relies on myPlugin to keep the
  // factory alive.
  Base_ConverterFramework myFramework;
  std::shared_ptr<Base_ConverterPlugin> myPlugin;
  VRMLExport_ConverterExportedFactory* myFactory = nullptr;
  mutable std::vector<std::shared_ptr<Base_Reader>> myReaders;
};

} // namespace

TEST_F(VRMLFactory, ReadersAndWritersShareTheFactorysParameters)
{
  VRML_Reader& aFirst = NewReader();
  EXPECT_EQ(aFirst.Parameters().Impl(), myFactory->ReaderParameters().Impl());
  EXPECT_EQ(aFirst.Parameters().LengthUnit(), Base_LengthUnit_Metre);

  aFirst.Parameters().PrimitiveSegments() = 12;
  EXPECT_EQ(NewReader().Parameters().PrimitiveSegments(), 12) << "a change through a reader reaches the factory";
  myFactory->ReaderParameters().Impl()->ReadLines() = false;
  EXPECT_FALSE(aFirst.Parameters().Impl()->ReadLines()) << "a change through the factory reaches the reader";

  // SetReaderParameters makes the factory adopt the caller's object: the later reader has the same
  // Impl() as anInches, not a copy. The expected 25.4 is the number of millimetres in an inch.
  VRML_ReaderParameters anInches;
  anInches.SetLengthUnit(Base_LengthUnit_Inch);
  ASSERT_TRUE(myPlugin->SetReaderParameters(anInches));
  VRML_Reader& aLater = NewReader();
  EXPECT_EQ(aLater.Parameters().Impl(), anInches.Impl());
  EXPECT_EQ(aLater.Parameters().LengthUnit(), Base_LengthUnit_Inch);
  EXPECT_DOUBLE_EQ(aLater.Parameters().UnitCoef(), 25.4);

  VRML_WriterParameters aWriterParameters;
  aWriterParameters.SaveViewpoint() = true;
  ASSERT_TRUE(myPlugin->SetWriterParameters(aWriterParameters));
  auto aWriter = std::dynamic_pointer_cast<VRML_Writer>(myPlugin->CreateWriter());
  ASSERT_NE(aWriter, nullptr);
  EXPECT_EQ(aWriter->Parameters().Impl(), aWriterParameters.Impl());
  EXPECT_TRUE(aWriter->Parameters().SaveViewpoint());
}

TEST_F(VRMLFactory, ArchivedParametersConfigureNewReadersLikeTheWrittenOnes)
{
  // Created before the archive is read, to show that loading also reaches readers that already
  // exist. Unlike SetReaderParameters, loading writes the values into the object the factory
  // already has, so this reader's Impl() stays the factory's and its fields change.
  VRML_Reader& anEarlier = NewReader();
  const VRML_ReaderParameters aWritten = ChangedParameters();
  const std::vector<char> aBuffer = Archive(aWritten);
  const std::string aBytes(aBuffer.begin(), aBuffer.end());
  EXPECT_NE(aBytes.find("serialization::archive"), std::string::npos);
  EXPECT_NE(aBytes.find("tevra::VRML_ReaderParametersImpl"), std::string::npos);

  ASSERT_TRUE(myPlugin->ReadReaderParameters(aBuffer.data(), aBuffer.size()));
  const VRML_Reader& aNew = NewReader();
  EXPECT_EQ(Fields(aNew.Parameters()), Fields(aWritten));
  EXPECT_EQ(aNew.Parameters().TextTolerance(), 0.002f) << "the text tolerance travels with the rest";
  EXPECT_TRUE(aNew.Parameters().ReleaseSceneOnTransfer()) << "and so does the release of the scene";
  EXPECT_NE(aNew.Parameters().Impl(), aWritten.Impl()) << "the values are copied, not the object";
  EXPECT_EQ(anEarlier.Parameters().Impl(), myFactory->ReaderParameters().Impl()) << "the factory keeps its object";
  EXPECT_EQ(Fields(anEarlier.Parameters()), Fields(aWritten));
}

TEST_F(VRMLFactory, ArchivesOfEarlierVersionsLoadWithTheDefaultsOfWhatTheyLack)
{
  // Version 0 holds the core's fields alone, as an archive of another class with the same
  // fields does; version 1 the text tolerance too. Only the class name is put right.
  OtherParametersImpl aVersionZero;
  aVersionZero.PrimitiveSegments() = 9;
  VersionOneParametersImpl aVersionOne;
  aVersionOne.PrimitiveSegments() = 9;
  const struct
  {
    std::string Bytes;
    float TextTolerance;
  } aCases[] = {{AsVRMLArchive(aVersionZero), VRML_ReaderParameters().TextTolerance()}, {AsVRMLArchive(aVersionOne), 0.125f}};
  for (const auto& aCase : aCases) {
    // Both values are first moved away from what the archive should give. A loader that merely
    // skipped the fields an old archive lacks would leave 0.25 and true behind and fail, whereas
    // it has to put the defaults back.
    VRML_ReaderParameters aChanged;
    aChanged.TextTolerance() = 0.25f;
    aChanged.ReleaseSceneOnTransfer() = true;
    ASSERT_TRUE(myPlugin->SetReaderParameters(aChanged));
    ASSERT_TRUE(myPlugin->ReadReaderParameters(aCase.Bytes.data(), aCase.Bytes.size()));
    const VRML_Reader& aNew = NewReader();
    EXPECT_EQ(aNew.Parameters().PrimitiveSegments(), 9);
    EXPECT_EQ(aNew.Parameters().TextTolerance(), aCase.TextTolerance);
    EXPECT_FALSE(aNew.Parameters().ReleaseSceneOnTransfer()) << "the default: the scene is kept";
  }
}

TEST_F(VRMLFactory, ParametersOfAnotherClassAreRefused)
{
  // The values and the object's identity are both kept, since a refused call must neither edit the
  // parameters nor swap them for others.
  const auto aBefore = Fields(myFactory->ReaderParameters());
  const auto aReaderImpl = myFactory->ReaderParameters().Impl();
  Base_ScopedLogCapture aCapture(Base_LogLevel_Error);

  Base_ReaderParameters aPlain;
  aPlain.PrimitiveSegments() = 3;
  EXPECT_FALSE(myPlugin->SetReaderParameters(aPlain));
  // The buffer starts with one byte so that a refused write can be seen to leave it alone, neither
  // cleared nor partly filled.
  std::vector<char> aBuffer{'x'};
  EXPECT_FALSE(myPlugin->WriteReaderParameters(aPlain, aBuffer));
  EXPECT_EQ(aBuffer, std::vector<char>{'x'});
  EXPECT_FALSE(myPlugin->SetWriterParameters(Base_WriterParameters()));

  std::vector<char> anOther;
  // This archive is well formed and holds the same core fields; only its class name differs, so
  // the refusal must come from the name.
  Base_ReaderParametersArchive::Save(OtherParametersImpl(), anOther);
  EXPECT_FALSE(myPlugin->ReadReaderParameters(anOther.data(), anOther.size()));
  EXPECT_NE(aCapture.Sink().LastText().find("parameter archive of another format"), std::string::npos);

  EXPECT_EQ(myFactory->ReaderParameters().Impl(), aReaderImpl);
  EXPECT_EQ(Fields(myFactory->ReaderParameters()), aBefore);
  // 32 is the value the factory starts with; a 3 here would mean the refused aPlain had got
  // through.
  EXPECT_EQ(NewReader().Parameters().PrimitiveSegments(), 32);
}

TEST_F(VRMLFactory, InvalidArchivesAreRefusedAndChangeNothing)
{
  const std::vector<char> aValid = Archive(ChangedParameters());
  const std::size_t aHeader = ArchiveHeaderSize();
  // Makes sure the eight-byte overwrite at aHeader below stays inside the buffer.
  ASSERT_LT(aHeader + sizeof(std::uint64_t), aValid.size());

  std::vector<std::pair<std::string, std::vector<char>>> aCases;
  aCases.emplace_back("empty", std::vector<char>());
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 aRandom(7);
  std::vector<char> aNoise(256);
  for (char& aByte : aNoise) {
    aByte = static_cast<char>(aRandom());
  }
  aCases.emplace_back("random bytes", aNoise);
  // Covers each proper prefix, from one byte to all but the last. The longest ones break off after
  // most fields have been decoded, so a loader that applied fields as it read them would be
  // caught.
  for (std::size_t aSize = 1; aSize < aValid.size(); ++aSize) {
    aCases.emplace_back("truncated to " + std::to_string(aSize), std::vector<char>(aValid.begin(), aValid.begin() + static_cast<std::ptrdiff_t>(aSize)));
  }
  // Lengths in the data that would ask for huge allocations.
  const std::uint64_t aHuge = std::uint64_t(1) << 60;
  std::vector<char> aHugeSignature = aValid;
  // The archive opens with the signature's length in bytes 0 to 7 and its text from byte 8. This
  // case overwrites the length, and the wrong signature below changes the first letter at byte 8
  // from s to S.
  std::memcpy(aHugeSignature.data(), &aHuge, sizeof(aHuge));
  aCases.emplace_back("huge signature length", aHugeSignature);
  std::vector<char> aHugeName = aValid;
  std::memcpy(aHugeName.data() + aHeader, &aHuge, sizeof(aHuge));
  aCases.emplace_back("huge class name length", aHugeName);
  std::vector<char> aBadSignature = aValid;
  aBadSignature[sizeof(std::uint64_t)] = 'S';
  aCases.emplace_back("wrong signature", aBadSignature);

  const auto aBefore = Fields(myFactory->ReaderParameters());
  Base_ScopedLogCapture aCapture(Base_LogLevel_Error);
  for (const auto& [aName, aBytes] : aCases) {
    // Cleared for each case, so that LastText() cannot be a message left by the case before.
    aCapture.Sink().Clear();
    EXPECT_FALSE(myPlugin->ReadReaderParameters(aBytes.data(), aBytes.size())) << aName;
    EXPECT_EQ(aCapture.Sink().LastText().rfind("invalid parameter archive: ", 0), 0u) << aName << ": " << aCapture.Sink().LastText();
    EXPECT_EQ(Fields(myFactory->ReaderParameters()), aBefore) << aName;
  }
  // The undamaged archive still loads after all the refusals, so they were due to the damage and
  // left the factory usable.
  EXPECT_TRUE(myPlugin->ReadReaderParameters(aValid.data(), aValid.size()));
}

// Called directly, the factory lets Boost's exception out; the same kind of data given to the
// plug-in yields false and a logged error, as the test above expects.
TEST_F(VRMLFactory, InvalidArchiveRaisesFromTheFactoryItself)
{
  const char aBytes[] = "not an archive at all";
  EXPECT_THROW(myFactory->ReadReaderParameters(aBytes, sizeof(aBytes)), boost::archive::archive_exception);
}
// The reader's code lives in the plug-in library, so that library must stay loaded while a reader
// exists, even after the framework is gone. Calling ReadFile after the inner scope runs that code;
// the path does not exist, so false is the right answer.
TEST(Base_ConverterFramework, ReadersOutliveTheFramework)
{
  std::shared_ptr<Base_Reader> aReader;
  {
    Base_ConverterFramework aFramework;
    aReader = aFramework.CreateReader(Base_UTF16String("box.WRL"));
    ASSERT_NE(aReader, nullptr);
  }
  EXPECT_FALSE(aReader->ReadFile(Base_UTF16String("/nonexistent/box.wrl")));
}
