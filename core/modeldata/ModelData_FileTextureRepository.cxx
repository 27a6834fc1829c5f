#include "ModelData_FileTextureRepository.hxx"

#include "Base_Logger.hxx"

#include <cctype>
#include <filesystem>
#include <system_error>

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
  myTextures.push_back(Texture{theSourcePath, Base_String(aName)});
  return Base_String(Folder()) + Base_String(aName);
}

bool ModelData_FileTextureRepository::CopyTexturesTo(const Base_UTF16String& theDir) const
{
  if (myTextures.empty()) {
    return true;
  }
  const std::filesystem::path aFolder = ToPath(theDir.ToUTF8()) / ToPath(Folder()).parent_path();
  std::error_code anError;
  std::filesystem::create_directories(aFolder, anError);
  bool isAllCopied = true;
  for (const Texture& aTexture : myTextures) {
    const std::filesystem::path aSource = ToPath(aTexture.Source.ToStdString());
    const std::filesystem::path aTarget = aFolder / ToPath(aTexture.Name.ToStdString());
    anError.clear();
    if (std::filesystem::equivalent(aSource, aTarget, anError)) {
      continue; // written back into the folder it was read from
    }
    anError.clear();
    if (!std::filesystem::copy_file(aSource, aTarget, std::filesystem::copy_options::overwrite_existing, anError) || anError) {
      LogCopyFailure(aTexture.Source, aTarget, anError);
      isAllCopied = false;
    }
  }
  return isAllCopied;
}

void ModelData_FileTextureRepository::Clear()
{
  myTextures.clear();
  myBySource.clear();
  myFoldedNames.clear();
  myLastSuffixes.clear();
}

} // namespace tevra
