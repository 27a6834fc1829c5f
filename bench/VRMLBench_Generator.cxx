/*
 * Writes synthetic VRML files for the reading benchmarks, drawing sizes, positions and colours
 * from a seeded random engine. An entry function opens the output, builds a generator on it,
 * writes a header and then adds pieces until a byte size or an instance count is reached. Each
 * piece adds what it wrote to a statistics object, and the running counts in that object also
 * supply the numbers in the DEF names. The statistics therefore have to start at zero together
 * with a new generator, and the header has to come first.
 */
#include "VRMLBench_Generator.hxx"
#include "VRMLBench_Writer.hxx"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace tevra {
namespace internal {

namespace {

//! The generators of this file write through the shared buffered writer.
using Writer = VRMLBench_Writer;

class Generator
{
public:
  Generator(Writer& theOut, uint64_t theSeed) : myOut(theOut), myRandom(theSeed) {}

  void Header()
  {
    myOut << "#VRML V2.0 utf8\n# Generated height fields for reading benchmarks.\n\n";
    myOut << "WorldInfo { title \"benchmark\" info [ \"seeded\" ] }\n";
    myOut << "NavigationInfo { type [ \"EXAMINE\", \"ANY\" ] }\n\n";
  }

  void Shape(VRMLBench_Statistics& theStats)
  {
    // Copies count here too, so each transform gets a T name of its own: after 5 full shapes and 2
    // copies the next is T7.
    const std::size_t anIndex = theStats.Shapes + theStats.Uses;
    myOut << "# shape ";
    myOut.Int(static_cast<long long>(anIndex));
    myOut << "\nDEF T";
    myOut.Int(static_cast<long long>(anIndex));
    myOut << " Transform {\n  translation ";
    Triple(100.0, 6);
    myOut << "\n  rotation 0 1 0 ";
    myOut.Real(Uniform(0.0, 6.28), 6);
    myOut << "\n  children [\n    Shape {\n      appearance Appearance {\n";
    // The first shape has nothing to refer to and is always written in full; after that about 15 %
    // are copies. The draw below is cut to a whole number, so with 3 shapes written it picks 0, 1
    // or 2.
    if (theStats.Shapes > 0 && Uniform(0.0, 1.0) < 0.15) {
      // A copy of an earlier shape: its material and face set are shared, not written.
      const long long anEarlier = static_cast<long long>(Uniform(0.0, double(theStats.Shapes)));
      myOut << "        material USE M";
      myOut.Int(anEarlier);
      myOut << "\n      }\n      geometry USE F";
      myOut.Int(anEarlier);
      myOut << "\n    }\n  ]\n}\n\n";
      ++theStats.Uses;
      // Only the triangles grow for a copy, because it is drawn again while its points, normals
      // and indices exist once in the file.
      theStats.Triangles += myTriangles[static_cast<std::size_t>(anEarlier)];
      return;
    }
    const long long aName = static_cast<long long>(theStats.Shapes);
    myOut << "        material DEF M";
    myOut.Int(aName);
    myOut << " Material {\n          diffuseColor ";
    Color();
    myOut << "\n          specularColor ";
    Color();
    myOut << "\n          shininess 0.2\n        }\n      }\n      geometry DEF F";
    myOut.Int(aName);
    myOut << " IndexedFaceSet {\n        solid FALSE\n        creaseAngle 0.5\n";
    // FaceSet appends its triangle count at position Shapes, so the count is raised only
    // afterwards, once M and F of that number are complete.
    FaceSet(theStats);
    myOut << "      }\n    }\n  ]\n}\n\n";
    ++theStats.Shapes;
  }

  // Leaves the outer Separator open, since a VRML 1.0 file holds a single root node;
  // FooterVersion1 has to close it after the last piece.
  void HeaderVersion1()
  {
    myOut << "#VRML V1.0 ascii\n# Generated height fields for reading benchmarks.\n\n";
    myOut << "Separator {\n  Info { string \"benchmark\" }\n  PerspectiveCamera { position 0 0 10 }\n\n";
  }

  void FooterVersion1() { myOut << "}\n"; }

  // Same scheme as Shape, but the name S covers a whole Separator with its own placement, material
  // and face set.
  void SeparatorVersion1(VRMLBench_Statistics& theStats)
  {
    const std::size_t anIndex = theStats.Shapes + theStats.Uses;
    myOut << "# shape ";
    myOut.Int(static_cast<long long>(anIndex));
    myOut << "\n";
    if (theStats.Shapes > 0 && Uniform(0.0, 1.0) < 0.15) {
      // A copy of an earlier shape, moved: the separator is shared, not written.
      const long long anEarlier = static_cast<long long>(Uniform(0.0, double(theStats.Shapes)));
      // The shared Separator carries its own Translation and Rotation, so this offset is added
      // outside them and moves the copy away from the original.
      myOut << "Separator {\n  Translation { translation ";
      Triple(100.0, 6);
      myOut << " }\n  USE S";
      myOut.Int(anEarlier);
      myOut << "\n}\n\n";
      ++theStats.Uses;
      theStats.Triangles += myTriangles[static_cast<std::size_t>(anEarlier)];
      return;
    }
    myOut << "DEF S";
    myOut.Int(static_cast<long long>(theStats.Shapes));
    myOut << " Separator {\n  Translation { translation ";
    Triple(100.0, 6);
    myOut << " }\n  Rotation { rotation 0 1 0 ";
    myOut.Real(Uniform(0.0, 6.28), 6);
    myOut << " }\n";
    FaceSetVersion1(theStats);
    myOut << "}\n\n";
    ++theStats.Shapes;
  }

private:
  // Writes one grid of 10 to 59 rows and columns as VRML 1.0 property nodes. They stand before the
  // IndexedFaceSet because in VRML 1.0 a shape takes its material, coordinates, normals and
  // bindings from the nodes that precede it.
  void FaceSetVersion1(VRMLBench_Statistics& theStats)
  {
    const std::size_t aRows = 10 + static_cast<std::size_t>(Uniform(0.0, 50.0));
    const std::size_t aColumns = 10 + static_cast<std::size_t>(Uniform(0.0, 50.0));
    const std::size_t aPoints = aRows * aColumns;
    const std::size_t aQuads = (aRows - 1) * (aColumns - 1);
    // Gives 2 to 16 colours, so the material indices below always have more than one to choose
    // from.
    const std::size_t aColors = 1 + static_cast<std::size_t>(Uniform(1.0, 16.0));
    const char* anIndent = "      ";

    myOut << "  Material {\n    diffuseColor [";
    List(anIndent, aColors, 4, [&](std::size_t) { Color(); });
    myOut << "    ]\n    specularColor 0.2 0.2 0.2\n    shininess 0.2\n  }\n";
    myOut << "  MaterialBinding { value PER_FACE_INDEXED }\n";
    myOut << "  ShapeHints { vertexOrdering COUNTERCLOCKWISE creaseAngle 0.5 }\n";
    myOut << "  Coordinate3 { point [";
    // Points run row by row. With 10 columns, point 25 lies in column 5 of row 2: x is about 1.25,
    // z is -0.5 and the height is random. The draws stand in separate statements, which fixes
    // their order and so the output for a seed.
    List(anIndent, aPoints, 3, [&](std::size_t i) {
      myOut.Real(double(i % aColumns) * 0.25 + Uniform(-0.01, 0.01), 7);
      myOut.Char(' ');
      myOut.Real(Uniform(-2.0, 2.0), 7);
      myOut.Char(' ');
      myOut.Real(double(i / aColumns) * -0.25, 7);
    });
    myOut << "  ] }\n  Normal { vector [";
    List(anIndent, aPoints, 3, [&](std::size_t) {
      // The vector (aX, 1, aZ) divided by its length gives a unit normal that leans at most
      // moderately from the vertical; the length is at least 1, so the division is always defined.
      const double aX = Uniform(-0.5, 0.5), aZ = Uniform(-0.5, 0.5);
      const double aLength = std::sqrt(aX * aX + 1.0 + aZ * aZ);
      myOut.Fixed(aX / aLength, 4);
      myOut.Char(' ');
      myOut.Fixed(1.0 / aLength, 4);
      myOut.Char(' ');
      myOut.Fixed(aZ / aLength, 4);
    });
    myOut << "  ] }\n  NormalBinding { value PER_VERTEX_INDEXED }\n  IndexedFaceSet {\n    coordIndex [";
    // Draws no random numbers, so the two calls below write identical coordIndex and normalIndex
    // lists, each normal belonging to the point of the same number.
    auto aTriangles = [&](std::size_t i) {
      const std::size_t aQuad = i / 2;
      // A row of quads is one shorter than a row of points, hence the two different widths. With
      // 10 columns, item 19 is the second triangle of quad 9, which starts row 1: the corner is
      // 10, the one below is 20, and the triangle is 11, 20, 21.
      const long long aCorner = static_cast<long long>((aQuad / (aColumns - 1)) * aColumns + aQuad % (aColumns - 1));
      const long long aBelow = aCorner + static_cast<long long>(aColumns);
      const long long aTriangle[2][3] = {{aCorner, aBelow, aCorner + 1}, {aCorner + 1, aBelow, aBelow + 1}};
      for (const long long aVertex : aTriangle[i % 2]) {
        myOut.Int(aVertex);
        myOut.Char(',');
      }
      myOut.Int(-1);
    };
    List(anIndent, aQuads * 2, 2, aTriangles);
    myOut << "    ]\n    normalIndex [";
    List(anIndent, aQuads * 2, 2, aTriangles);
    myOut << "    ]\n    materialIndex [";
    List(anIndent, aQuads * 2, 16, [&](std::size_t) { myOut.Int(static_cast<long long>(Uniform(0.0, double(aColors)))); });
    myOut << "    ]\n  }\n";

    theStats.Points += aPoints;
    theStats.Normals += aPoints;
    theStats.Colors += aColors;
    // Each triangle takes 4 entries in coordIndex, 4 in normalIndex (three vertices and -1) and 1
    // in materialIndex. A 10 by 10 grid has 81 quads, 162 triangles and 1458 entries.
    theStats.Indices += aQuads * 2 * 9;
    theStats.Triangles += aQuads * 2;
    myTriangles.push_back(aQuads * 2);
  }

  // Every random value of this class comes from here, so adding, removing or reordering a call
  // changes all that follows in the file for the same seed.
  double Uniform(double theLow, double theHigh) { return std::uniform_real_distribution<double>(theLow, theHigh)(myRandom); }

  void Triple(double theRange, int theDigits)
  {
    for (int i = 0; i < 3; ++i) {
      if (i > 0) {
        myOut.Char(' ');
      }
      myOut.Real(Uniform(-theRange, theRange), theDigits);
    }
  }

  void Color()
  {
    for (int i = 0; i < 3; ++i) {
      if (i > 0) {
        myOut.Char(' ');
      }
      myOut.Fixed(Uniform(0.0, 1.0), 3);
    }
  }

  //! A list of theCount items, a few per line, now and then a comment line in between.
  template <typename Item>
  void List(const char* theIndent, std::size_t theCount, std::size_t thePerLine, Item theItem)
  {
    for (std::size_t i = 0; i < theCount; ++i) {
      if (i % thePerLine == 0) {
        // Every 64 lines a comment goes in, giving the index of the next item: with 3 items a line
        // the first one reads "# row 192". The line break written next ends that comment; without
        // it the items would be part of it.
        if (i > 0 && i % (thePerLine * 64) == 0) {
          myOut << "\n" << theIndent << "# row ";
          myOut.Int(static_cast<long long>(i));
        }
        myOut << "\n" << theIndent;
      } else {
        myOut << " ";
      }
      theItem(i);
      // The last item gets a comma as well, which both versions of the format accept before the
      // closing bracket.
      myOut.Char(',');
    }
    myOut << "\n";
  }

  // Writes the fields of a VRML 2.0 face set on the same kind of grid as FaceSetVersion1. Normals,
  // colours and texture coordinates have one entry per point and no index list of their own, so a
  // reader applies coordIndex to them; the four lists must keep the same length and order.
  void FaceSet(VRMLBench_Statistics& theStats)
  {
    const std::size_t aRows = 10 + static_cast<std::size_t>(Uniform(0.0, 50.0));
    const std::size_t aColumns = 10 + static_cast<std::size_t>(Uniform(0.0, 50.0));
    const std::size_t aPoints = aRows * aColumns;
    const char* anIndent = "            ";

    myOut << "        coord Coordinate { point [";
    List(anIndent, aPoints, 3, [&](std::size_t i) {
      myOut.Real(double(i % aColumns) * 0.25 + Uniform(-0.01, 0.01), 7);
      myOut.Char(' ');
      myOut.Real(Uniform(-2.0, 2.0), 7);
      myOut.Char(' ');
      myOut.Real(double(i / aColumns) * -0.25, 7);
    });
    myOut << "        ] }\n        normal Normal { vector [";
    List(anIndent, aPoints, 3, [&](std::size_t) {
      const double aX = Uniform(-0.5, 0.5), aZ = Uniform(-0.5, 0.5);
      const double aLength = std::sqrt(aX * aX + 1.0 + aZ * aZ);
      myOut.Fixed(aX / aLength, 4);
      myOut.Char(' ');
      myOut.Fixed(1.0 / aLength, 4);
      myOut.Char(' ');
      myOut.Fixed(aZ / aLength, 4);
    });
    myOut << "        ] }\n        color Color { color [";
    List(anIndent, aPoints, 4, [&](std::size_t) { Color(); });
    myOut << "        ] }\n        texCoord TextureCoordinate { point [";
    List(anIndent, aPoints, 4, [&](std::size_t i) {
      // Spreads the texture over the grid from 0 at the first column and row to 1 at the last.
      // Both divisors are at least 9, as a grid has 10 or more rows and columns.
      myOut.Fixed(double(i % aColumns) / double(aColumns - 1), 4);
      myOut.Char(' ');
      myOut.Fixed(double(i / aColumns) / double(aRows - 1), 4);
    });
    myOut << "        ] }\n        coordIndex [";
    const std::size_t aQuads = (aRows - 1) * (aColumns - 1);
    List(anIndent, aQuads * 2, 2, [&](std::size_t i) {
      const std::size_t aQuad = i / 2;
      const long long aCorner = static_cast<long long>((aQuad / (aColumns - 1)) * aColumns + aQuad % (aColumns - 1));
      const long long aBelow = aCorner + static_cast<long long>(aColumns);
      const long long aTriangle[2][3] = {{aCorner, aBelow, aCorner + 1}, {aCorner + 1, aBelow, aBelow + 1}};
      for (const long long aVertex : aTriangle[i % 2]) {
        myOut.Int(aVertex);
        myOut.Char(' ');
      }
      myOut.Int(-1);
    });
    myOut << "        ]\n";

    theStats.Points += aPoints;
    theStats.Normals += aPoints;
    theStats.Colors += aPoints;
    theStats.TexCoords += aPoints;
    // Only coordIndex is written here, so a triangle counts 4 entries: three vertices and the
    // closing -1.
    theStats.Indices += aQuads * 2 * 4;
    theStats.Triangles += aQuads * 2;
    myTriangles.push_back(aQuads * 2);
  }

  // Held by reference: the writer has to outlive the generator, which is why the entry functions
  // declare it first.
  Writer& myOut;
  std::mt19937_64 myRandom;
  std::vector<std::size_t> myTriangles; //!< of each face set written, for its USEs
};

//! The output and the seeded numbers of the generators below.
class SeededWriter
{
protected:
  SeededWriter(Writer& theOut, uint64_t theSeed) : myOut(theOut), myRandom(theSeed) {}

  double Uniform(double theLow, double theHigh) { return std::uniform_real_distribution<double>(theLow, theHigh)(myRandom); }

  //! Three numbers from 0 to theRange.
  void Triple(double theRange)
  {
    for (int i = 0; i < 3; ++i) {
      if (i > 0) {
        myOut.Char(' ');
      }
      myOut.Real(Uniform(0.0, theRange), 6);
    }
  }

  Writer& myOut;
  std::mt19937_64 myRandom;
};

//! Many small nodes, the way CAD and EDA exporters write parts: a named transform per
//! part holding a few shapes with primitives, small face sets, materials defined and
//! used again, comments, and every fourth part on one line without blanks before braces.
class NodeGenerator : SeededWriter
{
public:
  NodeGenerator(Writer& theOut, uint64_t theSeed) : SeededWriter(theOut, theSeed) {}

  void Header()
  {
    myOut << "#VRML V2.0 utf8\n# Generated parts for reading benchmarks.\n\n";
    myOut << "NavigationInfo { type [ \"EXAMINE\", \"ANY\" ] }\n\n";
  }

  // Writes part number Parts, in full or, when the number leaves 3 on division by 4, through
  // Compact. Only full parts define the names M and S, so references have to land on one of those.
  void Part(VRMLBench_NodeStatistics& theStats)
  {
    const long long anIndex = static_cast<long long>(theStats.Parts);
    // an earlier part written in full, whose material and shape have names
    long long anEarlier = static_cast<long long>(Uniform(0.0, double(anIndex)));
    // Moves a draw that hit a compact part to the full part before it: 7 becomes 6. For part 0 the
    // range is empty and the result is 0, which still works because M0 is defined in the first
    // Shape, ahead of its USE in the second.
    anEarlier -= anEarlier % 4 == 3 ? 1 : 0;
    if (anIndex % 4 == 3) {
      Compact(anIndex, anEarlier, theStats);
      return;
    }
    myOut << "# part ";
    myOut.Int(anIndex);
    myOut << "\nDEF P";
    myOut.Int(anIndex);
    myOut << " Transform {\n  translation ";
    Triple(50.0);
    myOut << "\n  rotation 0 0 1 ";
    myOut.Real(Uniform(0.0, 6.28), 5);
    myOut << "\n  children [\n    Shape {\n      appearance Appearance {\n        material DEF M";
    myOut.Int(anIndex);
    myOut << " Material {\n          diffuseColor ";
    Triple(1.0);
    myOut << "\n        }\n      }\n      geometry Box { size ";
    Triple(3.0);
    myOut << " }\n    }\n    Shape {\n      appearance Appearance { material USE M";
    myOut.Int(anEarlier);
    // Fixed text, the same in every full part: six points and two quads that share the edge from 0
    // to 1.
    myOut << " }\n      geometry IndexedFaceSet {\n        coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0, 0 1 0, 0 0 1, 1 0 1 ] }\n"
             "        coordIndex [ 0, 1, 2, 3, -1, 0, 1, 5, 4, -1 ]\n        solid FALSE\n      }\n    }\n"
             "    Transform {\n      translation 0 0 1\n      children DEF S";
    myOut.Int(anIndex);
    myOut << " Shape { geometry Cylinder { radius 0.2 height 1 } }\n    }\n  ]\n}\n\n";
    // Two Transforms, three Shapes, two Appearances, the Material and its USE, Box,
    // IndexedFaceSet, Coordinate and Cylinder make 13; the number has to follow any change of the
    // text above.
    theStats.Nodes += 13;
    ++theStats.Parts;
  }

private:
  //! A part on one line, braces glued to the node types, and a USE of an earlier shape.
  void Compact(long long theIndex, long long theEarlier, VRMLBench_NodeStatistics& theStats)
  {
    myOut << "DEF P";
    myOut.Int(theIndex);
    myOut << " Transform{translation ";
    Triple(50.0);
    myOut << " children[Shape{appearance Appearance{material USE M";
    myOut.Int(theEarlier);
    myOut << "}geometry Sphere{radius 0.5}} USE S";
    myOut.Int(theEarlier);
    myOut << "]}\n";
    // Transform, Shape, Appearance, the USE of M, Sphere and the USE of S.
    theStats.Nodes += 6;
    ++theStats.Parts;
  }

};

//! PROTO declarations at the top, then instances of them, as files of parts made from a
//! library of PROTOs are.
class ProtoGenerator : SeededWriter
{
public:
  ProtoGenerator(Writer& theOut, uint64_t theSeed) : SeededWriter(theOut, theSeed) {}

  void Header()
  {
    myOut << "#VRML V2.0 utf8\n# Generated PROTO instances for reading benchmarks.\n\n";
    // Part passes its fields through IS to the nodes of its body, so the values an instance gives
    // end up in the Transform, Material, Coordinate and IndexedFaceSet. The defaults form a
    // complete single quad.
    myOut << "PROTO Part [\n  field SFVec3f pos 0 0 0\n  field SFColor color 0.8 0.8 0.8\n"
             "  field MFVec3f points [ 0 0 0, 1 0 0, 1 1 0, 0 1 0 ]\n  field MFInt32 faces [ 0 1 2 3 -1 ]\n]\n"
             "{\n  Transform {\n    translation IS pos\n    children [\n      Shape {\n"
             "        appearance Appearance { material Material { diffuseColor IS color } }\n"
             "        geometry IndexedFaceSet { coord Coordinate { point IS points } coordIndex IS faces }\n"
             "      }\n    ]\n  }\n}\n";
    // Board only groups the nodes handed to it, so each instance written later nests one PROTO
    // within another.
    myOut << "PROTO Board [ field MFNode parts [ ] field SFString name \"\" ] { Group { children IS parts } }\n\n";
  }

  void Instance(VRMLBench_NodeStatistics& theStats)
  {
    // The name takes the count before it is raised, so instances run from P0 without gaps.
    const long long anIndex = static_cast<long long>(theStats.Parts++);
    myOut << "DEF P";
    myOut.Int(anIndex);
    myOut << " Board { name \"part ";
    myOut.Int(anIndex);
    myOut << "\" parts [\n  Part {\n    pos ";
    Triple(100.0);
    myOut << "\n    color ";
    Triple(1.0);
    myOut << "\n    points [ ";
    // The fixed face list below refers to points 0 to 7, so fewer than eight would leave indices
    // without a point.
    const int aCount = 8;
    for (int i = 0; i < aCount; ++i) {
      myOut << (i > 0 ? ", " : "");
      Triple(10.0);
    }
    myOut << " ]\n    faces [ 0 1 2 3 -1 4 5 6 7 -1 0 1 5 4 -1 2 3 7 6 -1 ]\n  }\n] }\n";
    // Counts what the two bodies expand to, not the instances themselves: Group, Transform, Shape,
    // Appearance, Material, IndexedFaceSet and Coordinate.
    theStats.Nodes += 7;
  }

};

} // namespace

namespace {

//! Writes the header, then pieces until the file reaches theTargetBytes.
template <typename Generator, typename Statistics, typename Piece>
Statistics Generate(const std::string& thePath, std::size_t theTargetBytes, uint64_t theSeed, Piece thePiece)
{
  // The size is checked only between pieces, so a piece is never cut short and the file may pass
  // the target by part of the last one. A target of 0 gives the header alone.
  Writer anOut(thePath);
  Generator aGenerator(anOut, theSeed);
  Statistics aStats;
  aGenerator.Header();
  while (anOut.Written() < theTargetBytes) {
    (aGenerator.*thePiece)(aStats);
  }
  anOut.Close();
  aStats.Bytes = anOut.Written();
  return aStats;
}

} // namespace

// Has a loop of its own because a VRML 1.0 file needs its own header and a closing footer. The
// footer comes after the last size check and is included in Bytes.
VRMLBench_Statistics VRMLBench_GenerateVersion1(const std::string& thePath, std::size_t theTargetBytes, uint64_t theSeed)
{
  Writer anOut(thePath);
  Generator aGenerator(anOut, theSeed);
  VRMLBench_Statistics aStats;
  aGenerator.HeaderVersion1();
  while (anOut.Written() < theTargetBytes) {
    aGenerator.SeparatorVersion1(aStats);
  }
  aGenerator.FooterVersion1();
  anOut.Close();
  aStats.Bytes = anOut.Written();
  return aStats;
}

VRMLBench_Statistics VRMLBench_Generate(const std::string& thePath, std::size_t theTargetBytes, uint64_t theSeed)
{
  // Shape is handed over as a member pointer, which the template calls on its own generator for
  // each piece.
  return Generate<Generator, VRMLBench_Statistics>(thePath, theTargetBytes, theSeed, &Generator::Shape);
}

VRMLBench_NodeStatistics VRMLBench_GenerateProtos(const std::string& thePath, std::size_t theInstances, uint64_t theSeed)
{
  Writer anOut(thePath);
  ProtoGenerator aGenerator(anOut, theSeed);
  VRMLBench_NodeStatistics aStats;
  aGenerator.Header();
  // Stops on the number of instances instead of the size; Instance raises Parts by one each time,
  // so exactly theInstances are written.
  while (aStats.Parts < theInstances) {
    aGenerator.Instance(aStats);
  }
  anOut.Close();
  aStats.Bytes = anOut.Written();
  return aStats;
}

VRMLBench_NodeStatistics VRMLBench_GenerateNodes(const std::string& thePath, std::size_t theTargetBytes, uint64_t theSeed)
{
  return Generate<NodeGenerator, VRMLBench_NodeStatistics>(thePath, theTargetBytes, theSeed, &NodeGenerator::Part);
}

} // namespace internal
} // namespace tevra
