/*
 * Text moves through three stages here: xsputn fills myBlock, full blocks queue in myPending, and
 * CompressPending turns the queue into myInFlight, which a background task deflates while the
 * caller goes on writing. WriteInFlight waits for that task before it reads the batch, so the
 * target, the running CRC and the size are not touched by the task. The constructor writes the
 * gzip header; Finish must be called to get the last block and the trailer out, since the
 * destructor only waits.
 */
#include <writer/VRMLBase_GzipStreamBuf.hxx>

#include <Base_Threads.hxx>

#include <zlib.h>

#include <algorithm>

namespace tevra {
namespace internal {

namespace {

//! theInput as raw deflate data ending on a byte boundary, not marked as the last block
//! (theIsLast: marked as the end of the stream). Empty when zlib fails.
std::string Deflate(const std::string& theInput, int theLevel, bool theIsLast, bool& theIsOk)
{
  z_stream aStream{};
  // Negative window bits give raw deflate without zlib's own header and checksum, because the gzip
  // framing is written by this class.
  if (deflateInit2(&aStream, theLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    theIsOk = false;
    return std::string();
  }
  // The bound covers a finishing call; the 16 bytes more leave room for the empty stored block
  // that a full flush adds.
  std::string anOutput(deflateBound(&aStream, static_cast<uLong>(theInput.size())) + 16, '\0');
  aStream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(theInput.data()));
  aStream.avail_in = static_cast<uInt>(theInput.size());
  aStream.next_out = reinterpret_cast<Bytef*>(&anOutput[0]);
  aStream.avail_out = static_cast<uInt>(anOutput.size());
  const int aResult = deflate(&aStream, theIsLast ? Z_FINISH : Z_FULL_FLUSH);
  if (aResult != (theIsLast ? Z_STREAM_END : Z_OK) || aStream.avail_in != 0) {
    theIsOk = false;
  }
  anOutput.resize(anOutput.size() - aStream.avail_out);
  deflateEnd(&aStream);
  return anOutput;
}

void PutLittleEndian(std::ostream& theTarget, unsigned long theValue)
{
  // 0x01020304 goes out as 04 03 02 01 on a machine of either byte order.
  const char aBytes[4] = {static_cast<char>(theValue & 0xFF), static_cast<char>((theValue >> 8) & 0xFF),
                          static_cast<char>((theValue >> 16) & 0xFF), static_cast<char>((theValue >> 24) & 0xFF)};
  theTarget.write(aBytes, 4);
}

} // namespace

VRMLBase_GzipStreamBuf::VRMLBase_GzipStreamBuf(std::ostream& theTarget, int theLevel)
  : myTarget(&theTarget), myLevel(theLevel), myCrc(crc32(0L, Z_NULL, 0)), myGroup(std::make_unique<tbb::task_group>())
{
  // The header: deflate, no name, no time (the bytes depend on the text alone), Unix.
  static const char THE_HEADER[10] = {'\x1f', '\x8b', 8, 0, 0, 0, 0, 0, 0, 3};
  myTarget->write(THE_HEADER, sizeof(THE_HEADER));
  myBlock.reserve(THE_BLOCK);
}

VRMLBase_GzipStreamBuf::~VRMLBase_GzipStreamBuf()
{
  myGroup->wait(); // a write given up (cancelled) leaves no task behind on the blocks
}

VRMLBase_GzipStreamBuf::int_type VRMLBase_GzipStreamBuf::overflow(int_type theChar)
{
  // With no character to store there is nothing to do; not_eof reports success.
  if (traits_type::eq_int_type(theChar, traits_type::eof())) {
    return traits_type::not_eof(theChar);
  }
  const char aChar = traits_type::to_char_type(theChar);
  return xsputn(&aChar, 1) == 1 ? theChar : traits_type::eof();
}

std::streamsize VRMLBase_GzipStreamBuf::xsputn(const char* theText, std::streamsize theSize)
{
  // The trailer is already out; a count of 0 makes an ostream on top set its badbit.
  if (myIsFinished) {
    return 0;
  }
  std::size_t aLeft = static_cast<std::size_t>(theSize);
  while (aLeft > 0) {
    // Cuts depend on the text alone, not on the sizes of the writes: with 1048570 bytes in the
    // block, a write of 10 puts 6 here and 4 in the next block.
    const std::size_t aTaken = std::min(aLeft, THE_BLOCK - myBlock.size());
    myBlock.append(theText, aTaken);
    theText += aTaken;
    aLeft -= aTaken;
    if (myBlock.size() == THE_BLOCK) {
      myPending.push_back(std::move(myBlock));
      myBlock = std::string();
      myBlock.reserve(THE_BLOCK);
      if (myPending.size() >= 2 * Base_MaxThreads()) {
        CompressPending();
      }
    }
  }
  return myIsOk ? theSize : 0;
}

void VRMLBase_GzipStreamBuf::CompressPending()
{
  // The batch before must be out first, both to keep the order and because its task works on
  // myInFlight itself.
  WriteInFlight();
  myInFlight.Inputs = std::move(myPending);
  myPending.clear();
  const std::size_t aSize = myInFlight.Inputs.size();
  myInFlight.Outputs.assign(aSize, std::string());
  myInFlight.Crcs.assign(aSize, 0);
  // Each index has slots of its own, sized before the task starts, so no lock is needed; chars,
  // unlike the packed bits of a vector of bool, can be set from several threads.
  myInFlight.Oks.assign(aSize, 1);
  const int aLevel = myLevel;
  Batch& aBatch = myInFlight;
  // The task outlives this call, so the level and size are copied; aBatch refers to the member,
  // which stays in place.
  myGroup->run([&aBatch, aLevel, aSize]() {
    Base_ForRanges(aSize, 1, [&aBatch, aLevel](std::size_t theFirst, std::size_t theLast) {
      for (std::size_t i = theFirst; i < theLast; ++i) {
        bool isOk = true;
        aBatch.Outputs[i] = Deflate(aBatch.Inputs[i], aLevel, false, isOk);
        aBatch.Oks[i] = isOk ? 1 : 0;
        aBatch.Crcs[i] = crc32(0L, reinterpret_cast<const Bytef*>(aBatch.Inputs[i].data()), static_cast<uInt>(aBatch.Inputs[i].size()));
      }
    });
  });
}

void VRMLBase_GzipStreamBuf::WriteInFlight()
{
  myGroup->wait();
  for (std::size_t i = 0; i < myInFlight.Inputs.size(); ++i) {
    myIsOk = myIsOk && myInFlight.Oks[i] != 0;
    myTarget->write(myInFlight.Outputs[i].data(), static_cast<std::streamsize>(myInFlight.Outputs[i].size()));
    // Combining needs the uncompressed length of the block appended, and the blocks in text order.
    myCrc = crc32_combine(myCrc, myInFlight.Crcs[i], static_cast<z_off_t>(myInFlight.Inputs[i].size()));
    mySize += myInFlight.Inputs[i].size();
  }
  myInFlight = Batch();
}

bool VRMLBase_GzipStreamBuf::Finish()
{
  if (myIsFinished) {
    return myIsOk;
  }
  if (!myBlock.empty()) {
    myPending.push_back(std::move(myBlock));
    myBlock = std::string();
  }
  // This starts the remaining blocks, and the next call waits for them.
  CompressPending();
  WriteInFlight();
  myIsFinished = true;
  // An empty last block ends the stream.
  const std::string anEnd = Deflate(std::string(), myLevel, true, myIsOk);
  myTarget->write(anEnd.data(), static_cast<std::streamsize>(anEnd.size()));
  PutLittleEndian(*myTarget, myCrc);
  // The size is kept modulo 2^32: 5368709120 bytes are recorded as 1073741824.
  PutLittleEndian(*myTarget, static_cast<unsigned long>(mySize & 0xFFFFFFFFu));
  myTarget->flush();
  return myIsOk && myTarget->good();
}

} // namespace internal
} // namespace tevra
