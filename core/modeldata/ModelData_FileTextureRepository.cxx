#include "ModelData_FileTextureRepository.hxx"

#include "Base_Logger.hxx"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace tevra {

namespace {

//! The last component of thePath, reduced to a name that is safe as one file name in one
//! folder: no separators, no "." or "..", no control characters or quotes.
std::string PlainFileName(const std::string& thePath)
{
  const std::size_t aSlash = thePath.find_last_of("/\\");
  std::string aName = aSlash == std::string::npos ? thePath : thePath.substr(aSlash + 1);
  for (char& aChar : aName) {
    const unsigned char aByte = static_cast<unsigned char>(aChar);
    if (aByte < 0x20 || aByte == 0x7F || aChar == '"' || aChar == ':') {
      aChar = '_';
    }
  }
  if (aName.find_first_not_of('.') == std::string::npos) {
    aName = "texture";
  }
  return aName;
}

std::string Folded(const std::string& theName)
{
  std::string aFolded(theName);
  for (char& aChar : aFolded) {
    aChar = static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
  }
  return aFolded;
}

std::filesystem::path ToPath(const std::string& theUtf8)
{
  return std::filesystem::u8path(theUtf8);
}

void LogCopyFailure(const Base_String& theSource, const std::filesystem::path& theTarget, const std::error_code& theError)
{
  const std::string aText =
    "Could not copy texture " + theSource.ToStdString() + " to " + theTarget.u8string() + ": " + theError.message();
  Base_Logger::GlobalInstance().Log(Base_LogLevel_Warning, Base_UTF16String(aText), Base_LogLocation{__func__, __FILE__, __LINE__});
}

//! Whether theFirst and theSecond hold the same bytes (false when either cannot be read).
bool IsSameContent(const std::filesystem::path& theFirst, const std::filesystem::path& theSecond)
{
  std::error_code anError;
  const std::uintmax_t aSize = std::filesystem::file_size(theFirst, anError);
  if (anError || std::filesystem::file_size(theSecond, anError) != aSize || anError) {
    return false;
  }
  std::ifstream aFirst(theFirst, std::ios::binary);
  std::ifstream aSecond(theSecond, std::ios::binary);
  char aFirstBlock[65536];
  char aSecondBlock[65536];
  while (aFirst && aSecond) {
    aFirst.read(aFirstBlock, sizeof(aFirstBlock));
    aSecond.read(aSecondBlock, sizeof(aSecondBlock));
    if (aFirst.gcount() != aSecond.gcount() || std::memcmp(aFirstBlock, aSecondBlock, static_cast<std::size_t>(aFirst.gcount())) != 0) {
      return false;
    }
  }
  return aFirst.eof() && aSecond.eof();
}

//! Makes theTarget as an empty file, only if there is no file of that name: true when
//! this call made it.
bool CreateExclusively(const std::filesystem::path& theTarget)
{
  const int aFile = ::open(theTarget.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (aFile < 0) {
    return false;
  }
  ::close(aFile);
  return true;
}

//! theName with "_<theSuffix>" before its extension.
std::string WithSuffix(const std::string& theName, int theSuffix)
{
  const std::size_t aDot = theName.find_last_of('.');
  const bool hasExtension = aDot != std::string::npos && aDot != 0;
  return (hasExtension ? theName.substr(0, aDot) : theName) + "_" + std::to_string(theSuffix)
         + (hasExtension ? theName.substr(aDot) : std::string());
}

} // namespace

Base_String ModelData_FileTextureRepository::Register(const Base_String& theSourcePath)
{
  const auto aKnown = myBySource.find(theSourcePath.ToStdString());
  if (aKnown != myBySource.end()) {
    return Base_String(Folder()) + myTextures[aKnown->second].Name;
  }
  const std::string aBase = PlainFileName(theSourcePath.ToStdString());
  const std::size_t aDot = aBase.find_last_of('.');
  const std::string aStem = aDot == std::string::npos || aDot == 0 ? aBase : aBase.substr(0, aDot);
  const std::string anExtension = aStem.size() == aBase.size() ? std::string() : aBase.substr(aDot);
  // The count goes on from the last suffix given to a name of this base: the suffixes
  // below it are taken, and a search from 1 would cost the square of the textures that
  // share a file name.
  std::string aName = aBase;
  if (myFoldedNames.count(Folded(aName)) != 0) {
    int& aSuffix = myLastSuffixes[Folded(aBase)];
    do {
      aName = aStem + "_" + std::to_string(++aSuffix) + anExtension;
    } while (myFoldedNames.count(Folded(aName)) != 0);
  }
  myFoldedNames.insert(Folded(aName));
  myBySource.emplace(theSourcePath.ToStdString(), myTextures.size());
  myByPath.emplace(std::string(Folder()) + aName, myTextures.size());
  Texture aTexture;
  aTexture.Source = theSourcePath;
  aTexture.Name = Base_String(aName);
  myTextures.push_back(std::move(aTexture));
  return Base_String(Folder()) + Base_String(aName);
}

bool ModelData_FileTextureRepository::Place(const Base_UTF16String& theDir)
{
  Unplace();
  if (myTextures.empty()) {
    return true;
  }
  const std::filesystem::path aFolder = ToPath(theDir.ToUTF8()) / ToPath(Folder()).parent_path();
  std::error_code anError;
  myIsFolderMade = std::filesystem::create_directories(aFolder, anError);
  if (!std::filesystem::is_directory(aFolder, anError)) {
    return false;
  }
  myPlacedFolder = theDir.ToUTF8();
  // Names given here, and the last suffix tried per name: each name is looked at once.
  std::unordered_set<std::string> aTaken;
  std::unordered_map<std::string, int> aSuffixes;
  for (Texture& aTexture : myTextures) {
    const std::string aName = aTexture.Name.ToStdString();
    const std::filesystem::path aSource = ToPath(aTexture.Source.ToStdString());
    std::string aCandidate = aName;
    for (;;) {
      const std::string aFolded = Folded(aCandidate);
      // A name registered for another image, or given here already, is not this one's.
      const bool isOthers = aCandidate != aName && myFoldedNames.count(aFolded) != 0;
      if (!isOthers && aTaken.count(aFolded) == 0) {
        const std::filesystem::path aTarget = aFolder / ToPath(aCandidate);
        if (CreateExclusively(aTarget)) {
          aTexture.IsHeld = true;
          break;
        }
        if (!std::filesystem::exists(aTarget, anError)) {
          break; // no file there, and none can be made: the copy says why
        }
        if (std::filesystem::equivalent(aSource, aTarget, anError) || IsSameContent(aSource, aTarget)) {
          aTexture.IsThere = true; // this image, already there
          break;
        }
      }
      aCandidate = WithSuffix(aName, ++aSuffixes[Folded(aName)]);
    }
    aTaken.insert(Folded(aCandidate));
    aTexture.Placed = aCandidate;
  }
  return true;
}

std::string ModelData_FileTextureRepository::PlacedPath(std::string_view theRegisteredPath) const
{
  const auto aFound = myByPath.find(std::string(theRegisteredPath));
  if (aFound == myByPath.end() || myTextures[aFound->second].Placed.empty()) {
    return std::string(theRegisteredPath);
  }
  return std::string(Folder()) + myTextures[aFound->second].Placed;
}

void ModelData_FileTextureRepository::Unplace()
{
  if (myPlacedFolder.empty()) {
    return;
  }
  const std::filesystem::path aFolder = ToPath(myPlacedFolder) / ToPath(Folder()).parent_path();
  for (Texture& aTexture : myTextures) {
    if (aTexture.IsHeld) {
      std::error_code anError;
      std::filesystem::remove(aFolder / ToPath(aTexture.Placed), anError);
      aTexture.IsHeld = false;
    }
    aTexture.Placed.clear();
    aTexture.IsThere = false;
  }
  myPlacedFolder.clear();
  if (myIsFolderMade) {
    std::error_code anError;
    std::filesystem::remove(aFolder, anError); // only when nothing else is in it
    myIsFolderMade = false;
  }
}

bool ModelData_FileTextureRepository::CopyTexturesTo(const Base_UTF16String& theDir)
{
  if (myTextures.empty()) {
    return true;
  }
  const bool isPlaced = !myPlacedFolder.empty() && myPlacedFolder == theDir.ToUTF8();
  const std::filesystem::path aFolder = ToPath(theDir.ToUTF8()) / ToPath(Folder()).parent_path();
  std::error_code anError;
  std::filesystem::create_directories(aFolder, anError);
  bool isAllCopied = true;
  for (Texture& aTexture : myTextures) {
    if (isPlaced && aTexture.IsThere) {
      continue;
    }
    const std::filesystem::path aSource = ToPath(aTexture.Source.ToStdString());
    const std::filesystem::path aTarget = aFolder / ToPath(isPlaced ? aTexture.Placed : aTexture.Name.ToStdString());
    anError.clear();
    if (std::filesystem::equivalent(aSource, aTarget, anError)) {
      continue; // written back into the folder it was read from
    }
    anError.clear();
    if (!std::filesystem::copy_file(aSource, aTarget, std::filesystem::copy_options::overwrite_existing, anError) || anError) {
      LogCopyFailure(aTexture.Source, aTarget, anError);
      isAllCopied = false;
      if (aTexture.IsHeld) {
        std::filesystem::remove(aTarget, anError); // no empty file under an image's name
      }
    }
    aTexture.IsHeld = false;
  }
  if (isPlaced) {
    // Placed for this one write: a later write places again.
    for (Texture& aTexture : myTextures) {
      aTexture.Placed.clear();
      aTexture.IsThere = false;
    }
    myPlacedFolder.clear();
    myIsFolderMade = false;
  }
  return isAllCopied;
}

void ModelData_FileTextureRepository::Clear()
{
  Unplace();
  myTextures.clear();
  myBySource.clear();
  myFoldedNames.clear();
  myLastSuffixes.clear();
  myByPath.clear();
  myPlacedFolder.clear();
}

} // namespace tevra
