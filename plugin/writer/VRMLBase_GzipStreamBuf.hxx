#ifndef VRMLBase_GzipStreamBuf_HeaderFile
#define VRMLBase_GzipStreamBuf_HeaderFile

#include <oneapi/tbb/task_group.h>

#include <cstddef>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace tevra {
namespace internal {

//! Compresses what is written through it into one gzip member on theTarget. The text is
//! cut into blocks of a fixed size that are deflated independently, several at a time on
//! the cores given, each ended on a byte boundary (a full flush), and joined in order: one
//! valid deflate stream, the same bytes whatever the number of threads. The CRC of the
//! whole is combined from those of the blocks. A batch of blocks is compressed while the
//! text of the next one is being made.
class VRMLBase_GzipStreamBuf : public std::streambuf
{
public:
  //! Uncompressed bytes in one block.
  static constexpr std::size_t THE_BLOCK = std::size_t(1) << 20;

  explicit VRMLBase_GzipStreamBuf(std::ostream& theTarget, int theLevel = 1);
  ~VRMLBase_GzipStreamBuf() override;

  VRMLBase_GzipStreamBuf(const VRMLBase_GzipStreamBuf&) = delete;
  VRMLBase_GzipStreamBuf& operator=(const VRMLBase_GzipStreamBuf&) = delete;

  //! Compresses what is left, writes the end of the stream and the trailer; false when
  //! compressing or the target failed. Nothing may be written afterwards.
  bool Finish();

protected:
  int_type overflow(int_type theChar) override;
  std::streamsize xsputn(const char* theText, std::streamsize theSize) override;

private:
  //! A batch of blocks on its way through the compressor.
  struct Batch
  {
    std::vector<std::string> Inputs;
    std::vector<std::string> Outputs;
    std::vector<unsigned long> Crcs;
    std::vector<char> Oks;
  };

  //! Starts deflating the full blocks waiting, in parallel, beside the caller; the batch
  //! before is written first.
  void CompressPending();
  //! Waits for the batch in flight and writes it in order.
  void WriteInFlight();

  std::ostream* myTarget;
  int myLevel;
  bool myIsOk = true;
  bool myIsFinished = false;
  std::string myBlock;                 //!< the block being filled
  std::vector<std::string> myPending;  //!< full blocks not compressed yet
  Batch myInFlight;
  std::unique_ptr<tbb::task_group> myGroup; //!< (its own destructor may throw: held apart)
  unsigned long myCrc;
  unsigned long long mySize = 0;
};

} // namespace internal
} // namespace tevra

#endif
