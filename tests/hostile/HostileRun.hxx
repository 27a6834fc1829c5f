#ifndef HostileRun_HeaderFile
#define HostileRun_HeaderFile

// Runs one file through read -> Transfer (-> write -> read again) in a child process, so
// that a crash, a hang or the memory of one hostile file is seen on its own and cannot
// take the rest of the table down with it.

#include <cstdint>
#include <string>

namespace hostile {

//! What the road made of one file.
struct RunResult
{
  std::string Failure;       //!< empty, or how the child died ("signal 11", "hung", "leaked", ...)
  bool IsRead = false;       //!< ReadFile returned true
  bool IsTransferred = false;
  bool IsWritten = false;    //!< the model was written back to VRML
  bool IsReadBack = false;   //!< and that text was read and transferred again
  std::string Message;       //!< the last message the reader logged, UTF-8
  long Parts = -1;           //!< parts of the model (-1: not transferred)
  long Triangles = -1;
  long Segments = -1;        //!< polyline segments
  long Points = -1;
  long Textures = -1;
  bool IsFinite = true;      //!< every placed point of the model is finite
  long BackTriangles = -1;   //!< triangles of the model read back
  long BackTextures = -1;    //!< textures of the model read back
  long MemoryMB = 0;         //!< peak resident memory of the child (with the pages it shares with the test)
};

//! Reads the file at thePath, transfers it and, with theIsWritten, writes the model to
//! VRML and reads that back. With theIsCounted the models are counted (the counts visit
//! every placement, which a scene that shares groups many times multiplies). The child
//! is killed after theSeconds.
RunResult Run(const std::string& thePath, bool theIsWritten, bool theIsCounted, unsigned theSeconds);

} // namespace hostile

#endif
