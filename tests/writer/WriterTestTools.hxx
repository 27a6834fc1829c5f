#ifndef WriterTestTools_HeaderFile
#define WriterTestTools_HeaderFile

#include <writer/AddDrivers.hxx>
#include <writer/VRMLBase_Formatter.hxx>
#include <writer/VRMLBase_WMDriver.hxx>

#include <sstream>
#include <string>

namespace tevra {
namespace internal {

//! The text theWrite gives on a formatter with every driver registered.
template <typename Write>
std::string WriteWith(double theCoefficient, bool theTextures, Write theWrite)
{
  std::ostringstream aStream;
  VRMLBase_Formatter aFormatter(aStream);
  aFormatter.UnitCoefficient() = theCoefficient;
  aFormatter.WriteTextures() = theTextures;
  AddDrivers(aFormatter.Drivers());
  theWrite(aFormatter);
  return aStream.str();
}

//! Writes theNode as one statement with every driver registered.
inline std::string WriteNode(const opencascade::handle<X3DCore_X3DNode>& theNode, double theCoefficient = 1.0, bool theTextures = true)
{
  return WriteWith(theCoefficient, theTextures, [&](VRMLBase_Formatter& theFormatter) { theFormatter.Paste(theNode); });
}

//! Writes theDocument with every driver registered.
inline std::string WriteDocument(const opencascade::handle<X3DBase_Document>& theDocument,
                                 double theCoefficient = 1.0,
                                 bool theTextures = true)
{
  return WriteWith(theCoefficient, theTextures, [&](VRMLBase_Formatter& theFormatter) { theFormatter.Format(theDocument); });
}

//! A document whose root is theRoot.
inline opencascade::handle<X3DBase_Document> MakeDocument(const opencascade::handle<X3DCore_X3DNode>& theRoot)
{
  opencascade::handle<X3DBase_Document> aDocument = new X3DBase_Document();
  aDocument->SceneGraph()->Root() = theRoot;
  return aDocument;
}

} // namespace internal
} // namespace tevra

#endif
