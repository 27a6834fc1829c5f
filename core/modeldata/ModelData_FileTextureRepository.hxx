#ifndef ModelData_FileTextureRepository_HeaderFile
#define ModelData_FileTextureRepository_HeaderFile

#include "Base_Export.hxx"
#include "Base_String.hxx"
#include "Base_UTF16String.hxx"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tevra {

//! Collects the texture images a written file refers to and copies them beside it, into
//! the sub-folder "Textures/". Each image gets a plain file name of its own there, so a
//! name from the model can never place a copy outside that folder.
class TEVRA_CORE_EXPORT ModelData_FileTextureRepository
{
public:
  ModelData_FileTextureRepository() = default;

  //! The sub-folder the images go to, relative to the written file: "Textures/".
  static const char* Folder() { return "Textures/"; }

  //! Registers the image at theSourcePath (UTF-8) and returns where the written file finds
  //! it: "Textures/<name>". The same source gives the same path; different sources get
  //! different names (compared without regard to ASCII case).
  Base_String Register(const Base_String& theSourcePath);

  std::size_t NbTextures() const { return myTextures.size(); }
  //! The source path and the file name of image theIndex, in order of registration.
  const Base_String& SourcePath(std::size_t theIndex) const { return myTextures[theIndex].Source; }
  const Base_String& FileName(std::size_t theIndex) const { return myTextures[theIndex].Name; }

  //! Decides, before a file that names the images is written into theDir, where each
  //! goes in theDir + "Textures/": under its own name, unless a file of that name is
  //! already there holding another image (left by a file written earlier into the same
  //! folder), then under the next free "_<n>" name. Each name taken is held by an empty
  //! file made exclusively, so writers sharing the folder at one time never take the
  //! same name. Creates the folder; false when it cannot.
  bool Place(const Base_UTF16String& theDir);
  //! What the written file names for the image registered as theRegisteredPath
  //! ("Textures/<name>"): the place Place chose for it, else theRegisteredPath itself.
  std::string PlacedPath(std::string_view theRegisteredPath) const;
  //! Removes the files Place made that no image was copied into (a write that failed),
  //! and forgets the places.
  void Unplace();

  //! Copies every registered image once into theDir + "Textures/" (where Place put it,
  //! when it did), creating the folder. An image that cannot be copied is logged and the
  //! others are still copied. True when every image is in place. The places are
  //! forgotten after it: each write places anew.
  bool CopyTexturesTo(const Base_UTF16String& theDir);

  void Clear();

private:
  struct Texture
  {
    Base_String Source;
    Base_String Name;
    std::string Placed;   //!< its file name in the folder of the last Place, or empty
    bool IsHeld = false;  //!< Place made that file, still empty
    bool IsThere = false; //!< the file there already holds this image
  };

  std::vector<Texture> myTextures;
  std::unordered_map<std::string, std::size_t> myBySource;
  std::unordered_set<std::string> myFoldedNames;
  std::unordered_map<std::string, int> myLastSuffixes; // folded file name -> the last "_<n>" given
  std::unordered_map<std::string, std::size_t> myByPath; // "Textures/<name>" -> its texture
  std::string myPlacedFolder;                            // the folder of the last Place (UTF-8)
  bool myIsFolderMade = false;                           // that Place made its Textures/ folder
};

} // namespace tevra

#endif
