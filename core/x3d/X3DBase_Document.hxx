#ifndef X3DBase_Document_HeaderFile
#define X3DBase_Document_HeaderFile

#include "Base_Export.hxx"
#include "Base_String.hxx"
#include "X3DBase_SceneGraph.hxx"

#include <utility>
#include <vector>

namespace tevra {

//! A scene document: ordered meta entries (key, value) and a shared scene graph.
class TEVRA_CORE_EXPORT X3DBase_Document : public Standard_Transient
{
  DEFINE_STANDARD_RTTIEXT(X3DBase_Document, Standard_Transient)

public:
  typedef std::vector<std::pair<Base_String, Base_String>> MetaList;

  //! A document with an empty scene graph.
  X3DBase_Document() : mySceneGraph(new X3DBase_SceneGraph()) {}
  explicit X3DBase_Document(const opencascade::handle<X3DBase_SceneGraph>& theSceneGraph) : mySceneGraph(theSceneGraph) {}

  MetaList& Meta() { return myMeta; }
  const MetaList& Meta() const { return myMeta; }

  opencascade::handle<X3DBase_SceneGraph>& SceneGraph() { return mySceneGraph; }
  const opencascade::handle<X3DBase_SceneGraph>& SceneGraph() const { return mySceneGraph; }

private:
  MetaList myMeta;
  opencascade::handle<X3DBase_SceneGraph> mySceneGraph;
};

} // namespace tevra

#endif
