/*
 * Converts VRML 1.0 shapes into X3D geometry nodes, with one Build overload per shape type. The
 * cube, sphere, cone and cylinder are made from the entity alone, while the face, line and point
 * sets and the text also draw on the accumulated state for points, normals, bindings, hints,
 * materials or font. Materials that the appearance builder refuses come out here as colours of the
 * set, so a shape's geometry and appearance must be built from the same state. The line and point
 * sets can give null, which callers have to expect.
 */
#include <vrml1/builders/VRMLV1RM_X3DGeometryBuilder.hxx>

#include <vrml1/builders/VRMLV1RM_X3DAppearanceBuilder.hxx>

#include <algorithm>

namespace tevra {
namespace internal {

namespace {

//! How a binding lays values over a face set: per vertex or per face, through an index
//! list or in order.
struct BindingFlags
{
  bool IsPerVertex;
  // Says only that the binding wants an index list. The users of the flag also check that the
  // entity's list holds values, and otherwise leave the node's index unset.
  bool IsIndexed;
};

// Differs from ColorFlags in one case: DEFAULT means per vertex through the index for normals, but
// {false, false} for colours, so the two switches cannot be merged. Parts are treated as faces in
// both.
BindingFlags NormalFlags(VRMLV1RM_Binding theBinding)
{
  switch (theBinding) {
    case VRMLV1RM_Binding_DEFAULT:
    case VRMLV1RM_Binding_PER_VERTEX_INDEXED:
      return {true, true};
    case VRMLV1RM_Binding_PER_VERTEX:
      return {true, false};
    case VRMLV1RM_Binding_PER_PART_INDEXED:
    case VRMLV1RM_Binding_PER_FACE_INDEXED:
      return {false, true};
    case VRMLV1RM_Binding_OVERALL:
    case VRMLV1RM_Binding_PER_PART:
    case VRMLV1RM_Binding_PER_FACE:
      break;
  }
  return {false, false};
}

// A state without a MaterialBinding arrives here as DEFAULT and so gets the same flags as OVERALL.
BindingFlags ColorFlags(VRMLV1RM_Binding theBinding)
{
  switch (theBinding) {
    case VRMLV1RM_Binding_PER_VERTEX_INDEXED:
      return {true, true};
    case VRMLV1RM_Binding_PER_VERTEX:
      return {true, false};
    case VRMLV1RM_Binding_PER_PART_INDEXED:
    case VRMLV1RM_Binding_PER_FACE_INDEXED:
      return {false, true};
    case VRMLV1RM_Binding_DEFAULT:
    case VRMLV1RM_Binding_OVERALL:
    case VRMLV1RM_Binding_PER_PART:
    case VRMLV1RM_Binding_PER_FACE:
      break;
  }
  return {false, false};
}

// The null test has to come first, since the second one dereferences the handle. Callers thus
// treat a missing array and an empty one alike.
template <typename Array>
bool HasValues(const opencascade::handle<Array>& theArray)
{
  return !theArray.IsNull() && !theArray->IsEmpty();
}

//! The state's points and theIndex, when both hold values.
bool HasCoordinates(const VRMLV1RM_AccumulatorData& theState, const opencascade::handle<X3DBase_MFInt32>& theIndex)
{
  // Points without an index, or an index without points, count as nothing, so a set gets both or
  // neither.
  return theState.Coordinates && HasValues(theState.Coordinates->Point) && HasValues(theIndex);
}

//! Whether the state's materials are more than one material can say, and give colours.
bool HasMaterialColors(const VRMLV1RM_AccumulatorData& theState)
{
  // IsSupportedMaterial is also false for a missing material, hence the separate test in front of
  // it. Any field can make the material too rich: two shininess values with one diffuse colour
  // pass here and give a single colour, while several specular colours with no diffuse one give
  // none.
  return theState.Material && !VRMLV1RM_X3DAppearanceBuilder::IsSupportedMaterial(theState) && !theState.Material->DiffuseColor.IsEmpty();
}

//! The materials of the state as the colours of theSet, when they are more than one
//! material can say, bound as the state's MaterialBinding says, with theMaterialIndex;
//! false when there are none to give. A line set takes a part (a polyline) as a face.
template <typename Geometry>
bool PasteMaterialColors(const VRMLV1RM_AccumulatorData& theState, const opencascade::handle<X3DBase_MFInt32>& theMaterialIndex,
                         Geometry& theSet)
{
  // Leaves before theSet is touched, so a false result means the set still has its own colour
  // settings.
  if (!HasMaterialColors(theState)) {
    return false;
  }
  const BindingFlags aFlags = ColorFlags(theState.MaterialBinding ? theState.MaterialBinding->Value : VRMLV1RM_Binding_DEFAULT);
  theSet.ColorPerVertex() = aFlags.IsPerVertex;
  opencascade::handle<X3DRendering_Color> aColor = new X3DRendering_Color();
  aColor->Color() = VRMLV1RM_X3DAppearanceBuilder::BuildColors(*theState.Material);
  theSet.Color() = aColor;
  // With no ColorIndex, X3D picks per-vertex colours through the coordinate index and gives
  // per-face colours to the faces in order. An indexed binding without a usable list falls back to
  // that.
  if (aFlags.IsIndexed && HasValues(theMaterialIndex)) {
    theSet.ColorIndex() = theMaterialIndex;
  }
  return true;
}

} // namespace

opencascade::handle<X3DRendering_X3DGeometryNode> VRMLV1RM_X3DGeometryBuilder::Build(const VRMLV1RM_AccumulatorData&,
                                                                                     const VRMLV1Schema_Cube& theEntity)
{
  opencascade::handle<X3DGeometry3D_Box> aBox = new X3DGeometry3D_Box();
  aBox->SetName(theEntity.Name);
  // The extents go in X, Y, Z order: width 2, height 3 and depth 4 give the size (2, 3, 4).
  aBox->Size() = X3DBase_Vec3f(theEntity.Width, theEntity.Height, theEntity.Depth);
  return aBox;
}

opencascade::handle<X3DRendering_X3DGeometryNode> VRMLV1RM_X3DGeometryBuilder::Build(const VRMLV1RM_AccumulatorData&,
                                                                                     const VRMLV1Schema_Sphere& theEntity)
{
  opencascade::handle<X3DGeometry3D_Sphere> aSphere = new X3DGeometry3D_Sphere();
  aSphere->SetName(theEntity.Name);
  aSphere->Radius() = theEntity.Radius;
  return aSphere;
}

opencascade::handle<X3DRendering_X3DGeometryNode> VRMLV1RM_X3DGeometryBuilder::Build(const VRMLV1RM_AccumulatorData&,
                                                                                     const VRMLV1Schema_Cone& theEntity)
{
  opencascade::handle<X3DGeometry3D_Cone> aCone = new X3DGeometry3D_Cone();
  aCone->SetName(theEntity.Name);
  aCone->Height() = theEntity.Height;
  aCone->BottomRadius() = theEntity.BottomRadius;
  // ALL switches on both parts whatever else is listed. Otherwise a part must be named to be
  // drawn: SIDES alone gives an open cone, with Bottom false.
  const bool isAll = theEntity.Parts.Has("ALL");
  aCone->Side() = isAll || theEntity.Parts.Has("SIDES");
  aCone->Bottom() = isAll || theEntity.Parts.Has("BOTTOM");
  return aCone;
}

opencascade::handle<X3DRendering_X3DGeometryNode> VRMLV1RM_X3DGeometryBuilder::Build(const VRMLV1RM_AccumulatorData&,
                                                                                     const VRMLV1Schema_Cylinder& theEntity)
{
  opencascade::handle<X3DGeometry3D_Cylinder> aCylinder = new X3DGeometry3D_Cylinder();
  aCylinder->SetName(theEntity.Name);
  aCylinder->Height() = theEntity.Height;
  aCylinder->Radius() = theEntity.Radius;
  // The cone's rule with a third part: SIDES and TOP without ALL leave Bottom false.
  const bool isAll = theEntity.Parts.Has("ALL");
  aCylinder->Side() = isAll || theEntity.Parts.Has("SIDES");
  aCylinder->Top() = isAll || theEntity.Parts.Has("TOP");
  aCylinder->Bottom() = isAll || theEntity.Parts.Has("BOTTOM");
  return aCylinder;
}

// Fills the set in separate steps: hints, coordinates, normals, texture coordinates, colours. A
// step whose data is missing is skipped and leaves the node's defaults, so the result is never
// null, even when there are no points.
opencascade::handle<X3DRendering_X3DGeometryNode> VRMLV1RM_X3DGeometryBuilder::Build(const VRMLV1RM_AccumulatorData& theState,
                                                                                     const VRMLV1Schema_IndexedFaceSet& theEntity)
{
  opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSet = new X3DGeometry3D_IndexedFaceSet();
  if (theState.ShapeHints) {
    // Faces are culled from the back only when the hints say which way they turn.
    aSet->Solid() = theState.ShapeHints->ShapeType == VRMLV1RM_ShapeType_SOLID
                 && theState.ShapeHints->VertexOrdering != VRMLV1RM_VertexOrdering_UNKNOWN_ORDERING;
    aSet->CreaseAngle() = theState.ShapeHints->CreaseAngle;
  }
  if (HasCoordinates(theState, theEntity.CoordIndex)) {
    // The handles are passed on, not the arrays copied: the set shares its points with the state
    // and its index with the entity, and a change made through one owner shows in the other.
    aSet->Coord() = theState.Coordinates->Point;
    aSet->CoordIndex() = theEntity.CoordIndex;
  }

  if (theState.Normals && HasValues(theState.Normals->Vector)) {
    if (theState.ShapeHints) {
      aSet->Ccw() = theState.ShapeHints->VertexOrdering != VRMLV1RM_VertexOrdering_CLOCKWISE;
    }
    // Without a NormalBinding the DEFAULT case applies: normals per vertex, through NormalIndex
    // when it has values.
    const BindingFlags aFlags = NormalFlags(theState.NormalBinding ? theState.NormalBinding->Value : VRMLV1RM_Binding_DEFAULT);
    aSet->NormalPerVertex() = aFlags.IsPerVertex;
    opencascade::handle<X3DRendering_Normal> aNormal = new X3DRendering_Normal();
    aNormal->Vector() = theState.Normals->Vector;
    aSet->Normal() = aNormal;
    // Under a binding that is not indexed, such as PER_FACE, a NormalIndex in the entity is
    // ignored and the normals are taken in order.
    if (aFlags.IsIndexed && HasValues(theEntity.NormalIndex)) {
      aSet->NormalIndex() = theEntity.NormalIndex;
    }
  }

  // No binding governs texture coordinates, so they need their own index list: without
  // TextureCoordIndex the points are not passed on either.
  if (theState.TextureCoordinates && HasValues(theState.TextureCoordinates->Point) && HasValues(theEntity.TextureCoordIndex)) {
    opencascade::handle<X3DRendering_TextureCoordinate> aTexCoord = new X3DRendering_TextureCoordinate();
    aTexCoord->Point() = theState.TextureCoordinates->Point;
    aSet->TexCoord() = aTexCoord;
    aSet->TexCoordIndex() = theEntity.TextureCoordIndex;
  }

  // The result can be ignored: on false the set needs no colours, and a single material reaches
  // the shape through the appearance builder.
  PasteMaterialColors(theState, theEntity.MaterialIndex, *aSet);
  return aSet;
}

opencascade::handle<X3DRendering_X3DGeometryNode> VRMLV1RM_X3DGeometryBuilder::Build(const VRMLV1RM_AccumulatorData& theState,
                                                                                     const VRMLV1Schema_IndexedLineSet& theEntity)
{
  // Only a missing coordinate node gives null. One with no points, or an entity with no index,
  // still gives a named set without lines or colours.
  if (!theState.Coordinates) {
    return nullptr;
  }
  opencascade::handle<X3DRendering_IndexedLineSet> aSet = new X3DRendering_IndexedLineSet();
  aSet->SetName(theEntity.Name);
  if (HasCoordinates(theState, theEntity.CoordIndex)) {
    aSet->Coord() = theState.Coordinates->Point;
    aSet->CoordIndex() = theEntity.CoordIndex;
    PasteMaterialColors(theState, theEntity.MaterialIndex, *aSet);
  }
  return aSet;
}

opencascade::handle<X3DRendering_X3DGeometryNode> VRMLV1RM_X3DGeometryBuilder::Build(const VRMLV1RM_AccumulatorData& theState,
                                                                                     const VRMLV1Schema_PointSet& theEntity)
{
  if (!theState.Coordinates || theState.Coordinates->Point.IsNull()) {
    return nullptr;
  }
  const X3DBase_MFVec3d& aPoints = *theState.Coordinates->Point;
  // A range that starts before the list holds no point; one that runs past its end
  // stops at the last point.
  if (theEntity.StartIndex < 0 || static_cast<std::size_t>(theEntity.StartIndex) >= aPoints.Size()) {
    return nullptr;
  }
  // StartIndex is known to lie inside the list from here on, so the cast keeps its value and aLeft
  // is at least 1.
  const std::size_t aStart = static_cast<std::size_t>(theEntity.StartIndex);
  const std::size_t aLeft = aPoints.Size() - aStart;
  std::size_t aCount = aLeft;
  // A count of -1 takes every point up to the end, while 0 or any other negative count gives no
  // geometry. With 10 points, a start of 7 and a count of 5, aLeft is 3 and so is aCount.
  if (theEntity.NumPoints != -1) {
    if (theEntity.NumPoints <= 0) {
      return nullptr;
    }
    aCount = std::min(aLeft, static_cast<std::size_t>(theEntity.NumPoints));
  }
  opencascade::handle<X3DRendering_PointSet> aSet = new X3DRendering_PointSet();
  aSet->SetName(theEntity.Name);
  // An X3D point set has no index or range of its own, so the chosen points are copied into a new
  // array: start 7 and count 3 copy points 7, 8 and 9.
  const auto aFirst = aPoints.Values().begin() + static_cast<std::ptrdiff_t>(aStart);
  aSet->Coord() = new X3DBase_MFVec3d(X3DBase_MFVec3d::container_type(aFirst, aFirst + static_cast<std::ptrdiff_t>(aCount)));
  // Several materials colour the points in turn, from the first.
  if (HasMaterialColors(theState)) {
    // The colours are not shifted by StartIndex: with a start of 7, point 7 takes colour 0. The
    // MaterialBinding is not consulted for points.
    aSet->Color() = new X3DRendering_Color();
    aSet->Color()->Color() = VRMLV1RM_X3DAppearanceBuilder::BuildColors(*theState.Material);
  }
  return aSet;
}

opencascade::handle<X3DRendering_X3DGeometryNode> VRMLV1RM_X3DGeometryBuilder::Build(const VRMLV1RM_AccumulatorData& theState,
                                                                                     const VRMLV1Schema_AsciiText& theEntity)
{
  opencascade::handle<X3DText_Text> aText = new X3DText_Text();
  for (const Base_String& aString : theEntity.String) {
    aText->Strings().push_back(aString.ToStdString());
  }
  aText->Length() = theEntity.Width; // a width of 0 is the natural one, as a length of 0 is
  opencascade::handle<X3DText_FontStyle> aStyle = new X3DText_FontStyle();
  // The VRML 1.0 default size is 10 while X3D's is 1, so it has to be set even when the state has
  // no FontStyle. Family and style then keep the node's defaults.
  aStyle->Size() = 10.f;
  if (const VRMLV1Schema_FontStyle* aFontStyle = theState.FontStyle.get()) {
    aStyle->Size() = aFontStyle->Size;
    // Indexed by the numeric value of the font family, so the order of these names must follow
    // that enumeration.
    static const char* const THE_FAMILIES[] = {"SERIF", "SANS", "TYPEWRITER"};
    aStyle->Family() = {THE_FAMILIES[aFontStyle->Family]};
    const auto aHas = [aFontStyle](const char* theWord) {
      return std::find(aFontStyle->Style.Words.begin(), aFontStyle->Style.Words.end(), theWord) != aFontStyle->Style.Words.end();
    };
    const bool isBold = aHas("BOLD");
    const bool isItalic = aHas("ITALIC");
    // X3D takes the style as one word, so the separate words are folded together: BOLD and ITALIC
    // give BOLDITALIC, and neither gives PLAIN.
    aStyle->Style() = isBold && isItalic ? "BOLDITALIC" : isBold ? "BOLD" : isItalic ? "ITALIC" : "PLAIN";
  }
  aStyle->Spacing() = theEntity.Spacing;
  static const char* const THE_JUSTIFY[] = {"BEGIN", "MIDDLE", "END"};
  // Indexed by the enumeration's value like the families, so both orders must change together.
  // X3D's justify is a list, and only its first, major entry is given.
  aStyle->Justify() = {THE_JUSTIFY[theEntity.Justification]};
  aText->FontStyle() = aStyle;
  return aText;
}

} // namespace internal
} // namespace tevra
