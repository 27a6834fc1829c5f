#ifndef VRMLV1Schema_Entities_HeaderFile
#define VRMLV1Schema_Entities_HeaderFile

// Every VRML 1.0 entity class, for the code that builds or walks the whole tree.

#include <vrml1/schema/VRMLV1Schema_AsciiText.hxx>
#include <vrml1/schema/VRMLV1Schema_BaseEntity.hxx>
#include <vrml1/schema/VRMLV1Schema_Cone.hxx>
#include <vrml1/schema/VRMLV1Schema_Coordinate3.hxx>
#include <vrml1/schema/VRMLV1Schema_Cube.hxx>
#include <vrml1/schema/VRMLV1Schema_Cylinder.hxx>
#include <vrml1/schema/VRMLV1Schema_FontStyle.hxx>
#include <vrml1/schema/VRMLV1Schema_Group.hxx>
#include <vrml1/schema/VRMLV1Schema_IndexedFaceSet.hxx>
#include <vrml1/schema/VRMLV1Schema_IndexedLineSet.hxx>
#include <vrml1/schema/VRMLV1Schema_LOD.hxx>
#include <vrml1/schema/VRMLV1Schema_Material.hxx>
#include <vrml1/schema/VRMLV1Schema_MaterialBinding.hxx>
#include <vrml1/schema/VRMLV1Schema_MatrixTransform.hxx>
#include <vrml1/schema/VRMLV1Schema_Normal.hxx>
#include <vrml1/schema/VRMLV1Schema_NormalBinding.hxx>
#include <vrml1/schema/VRMLV1Schema_PointSet.hxx>
#include <vrml1/schema/VRMLV1Schema_Rotation.hxx>
#include <vrml1/schema/VRMLV1Schema_Scale.hxx>
#include <vrml1/schema/VRMLV1Schema_Separator.hxx>
#include <vrml1/schema/VRMLV1Schema_ShapeHints.hxx>
#include <vrml1/schema/VRMLV1Schema_Sphere.hxx>
#include <vrml1/schema/VRMLV1Schema_Switch.hxx>
#include <vrml1/schema/VRMLV1Schema_Texture2.hxx>
#include <vrml1/schema/VRMLV1Schema_Texture2Transform.hxx>
#include <vrml1/schema/VRMLV1Schema_TextureCoordinate2.hxx>
#include <vrml1/schema/VRMLV1Schema_Transform.hxx>
#include <vrml1/schema/VRMLV1Schema_Translation.hxx>
#include <vrml1/schema/VRMLV1Schema_WWWAnchor.hxx>
#include <vrml1/schema/VRMLV1Schema_WWWInline.hxx>

#endif
