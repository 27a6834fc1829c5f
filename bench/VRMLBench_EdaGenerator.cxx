/*
 * Writes a synthetic board file as a run of parts, with sizes, positions and choices drawn from
 * one seeded random engine. VRMLBench_GenerateEda writes the header, calls Part until the byte
 * count reaches the target, then closes the last board. Part starts a new board transform at
 * intervals and either reuses an earlier body or calls Shape, which writes a material and a pad,
 * prism or mesh. Names that were defined are kept in myBodies and myMaterials, so a USE points
 * backwards in the file. Adding or moving a draw changes what is written after it.
 */
#include "VRMLBench_EdaGenerator.hxx"
#include "VRMLBench_Writer.hxx"

#include <cmath>
#include <random>
#include <vector>

namespace tevra {
namespace internal {

namespace {

//! Board exports: many small shapes, each with its own material, under component
//! transforms, every line ended by CR LF.
class EdaGenerator
{
public:
  EdaGenerator(VRMLBench_Writer& theOut, uint64_t theSeed) : myOut(theOut), myRandom(theSeed) {}

  void Header()
  {
    myOut << "#VRML V2.0 utf8\r\n# Generated board for reading benchmarks.\r\n\r\n";
    myOut << "WorldInfo { title \"board\" }\r\n\r\n";
  }

  //! One component, and the board transform around every few hundred of them.
  void Part(VRMLBench_EdaStatistics& theStats)
  {
    // Part 0 opens board 0; part 400 first closes that board's children list and transform, then
    // opens board 1. The board stays open on return, for a later part or Footer to close.
    if (theStats.Parts % THE_PARTS_PER_BOARD == 0) {
      if (theStats.Parts > 0) {
          myOut << "]\r\n}\r\n";
      }
      myOut << "# board ";
      myOut.Int(static_cast<long long>(theStats.Parts / THE_PARTS_PER_BOARD));
      myOut << "\r\nTransform {\r\nscale 0.3937 0.3937 0.3937\r\nchildren [\r\n";
    }
    const long long anIndex = static_cast<long long>(theStats.Parts++);
    myOut << "# component U";
    myOut.Int(anIndex);
    myOut << "\r\nDEF U";
    myOut.Int(anIndex);
    myOut << " Transform {\r\ntranslation ";
    Fixed(Uniform(-80.0, 80.0));
    myOut.Char(' ');
    Fixed(Uniform(-60.0, 60.0));
    myOut << " 0.8\r\nrotation 0 0 1 ";
    // The cast leaves 0 to 3, so parts are turned by whole quarter turns: a draw of 2.7 becomes 2
    // and is written as 3.142.
    Fixed(double(static_cast<int>(Uniform(0.0, 4.0))) * 1.5708);
    myOut << "\r\nchildren [\r\n";
    // The empty test comes first because no body can be named until one part has been written in
    // full. After that, about 8 percent of the parts are reuses.
    if (!myBodies.empty() && Uniform(0.0, 1.0) < 0.08) {
      // the same footprint placed again: its body is shared, not written
      const std::size_t anEarlier = static_cast<std::size_t>(Uniform(0.0, double(myBodies.size())));
      myOut << "USE S";
      myOut.Int(static_cast<long long>(myBodies[anEarlier].Name));
      myOut << "\r\n";
      // The DEF sits on the first shape of the earlier part alone, so its triangles are added and
      // those of that part's other shapes are not.
      theStats.Triangles += myBodies[anEarlier].Triangles;
      ++theStats.Uses;
    } else {
      const int aShapes = 1 + static_cast<int>(Uniform(0.0, 3.0));
      for (int i = 0; i < aShapes; ++i) {
        Shape(theStats, i == 0);
      }
    }
    myOut << "]\r\n}\r\n";
  }

  void Footer() { myOut << "]\r\n}\r\n"; }

private:
  static constexpr std::size_t THE_PARTS_PER_BOARD = 400;

  struct Body
  {
    std::size_t Name;      //!< the shape number of its DEF
    std::size_t Triangles; //!< of the shape
  };

  double Uniform(double theLow, double theHigh) { return std::uniform_real_distribution<double>(theLow, theHigh)(myRandom); }

  void Fixed(double theValue) { myOut.Fixed(theValue, 3); }

  void Color()
  {
    // The blank goes before each component because the callers' text ends directly after the field
    // name.
    for (int i = 0; i < 3; ++i) {
      myOut.Char(' ');
      myOut.Fixed(Uniform(0.0, 1.0), 3);
    }
  }

  void Shape(VRMLBench_EdaStatistics& theStats, bool theIsBody)
  {
    // One number serves both the S and the M name of this shape. It is used up even when neither
    // name is written, so both series can have gaps.
    const std::size_t aName = theStats.Shapes++;
    if (theIsBody) {
      myOut << "DEF S";
      myOut.Int(static_cast<long long>(aName));
      myOut << " Shape {";
    } else {
      myOut << "Shape {";
    }
    myOut << " appearance Appearance {";
    // Drawing from myMaterials, not from all shape numbers, keeps a USE from naming a material
    // that was never defined: if shape 5 reuses M2, there is no M5.
    if (!myMaterials.empty() && Uniform(0.0, 1.0) < 0.1) {
      myOut << "material USE M";
      myOut.Int(static_cast<long long>(myMaterials[static_cast<std::size_t>(Uniform(0.0, double(myMaterials.size())))]));
      myOut << "\r\n";
    } else {
      myMaterials.push_back(aName);
      myOut << "material DEF M";
      myOut.Int(static_cast<long long>(aName));
      myOut << " Material {\r\nambientIntensity 0.271\r\ndiffuseColor";
      Color();
      myOut << "\r\nspecularColor";
      Color();
      myOut << "\r\nshininess 0.4\r\n}\r\n";
    }
    myOut << "}\r\ngeometry IndexedFaceSet { solid FALSE\r\n";
    // The bounds are cumulative: 35 percent pads, 50 percent four-sided prisms, 12 percent prisms
    // of 6 to 10 sides, 2.5 percent of 16 to 32 sides, and 0.5 percent meshes with 8 to 17 points
    // each way.
    const double aKind = Uniform(0.0, 1.0);
    std::size_t aTriangles = 0;
    if (aKind < 0.35) {
      aTriangles = Pad(theStats);
    } else if (aKind < 0.85) {
      aTriangles = Prism(theStats, 4);
    } else if (aKind < 0.97) {
      aTriangles = Prism(theStats, 6 + static_cast<int>(Uniform(0.0, 5.0)));
    } else if (aKind < 0.995) {
      aTriangles = Prism(theStats, 16 + static_cast<int>(Uniform(0.0, 17.0)));
    } else {
      aTriangles = Mesh(theStats, 8 + static_cast<int>(Uniform(0.0, 10.0)), 8 + static_cast<int>(Uniform(0.0, 10.0)));
    }
    myOut << "}\r\n}\r\n";
    theStats.Triangles += aTriangles;
    if (theIsBody) {
      // Stored after the geometry, when the triangle count a later USE needs is known.
      myBodies.push_back(Body{aName, aTriangles});
    }
  }

  void BeginPoints()
  {
    myOut << "coord Coordinate { point [\r\n";
    // Point breaks lines by this counter, so it has to restart with each list.
    myPoint = 0;
  }
  void EndPoints() { myOut << "]\r\n}\r\n"; }

  //! Points three to a line.
  void Point(double theX, double theY, double theZ)
  {
    // The break comes before a point, not after it, so seven points give lines of 3, 3 and 1 with
    // no empty line at the end. VRML reads commas as white space, so the trailing one does no
    // harm.
    if (myPoint > 0 && myPoint % 3 == 0) {
      myOut << "\r\n";
    }
    Fixed(theX);
    myOut.Char(' ');
    Fixed(theY);
    myOut.Char(' ');
    Fixed(theZ);
    myOut.Char(',');
    ++myPoint;
  }

  //! One face: its corners, then -1.
  void Face(std::initializer_list<long long> theCorners, VRMLBench_EdaStatistics& theStats)
  {
    for (const long long aCorner : theCorners) {
      myOut.Int(aCorner);
      myOut.Char(',');
    }
    myOut << "-1,";
    // The -1 is counted as well: a quad adds 5.
    theStats.Indices += theCorners.size() + 1;
  }

  //! A flat quad (a pad or a silkscreen patch). Returns its triangles.
  std::size_t Pad(VRMLBench_EdaStatistics& theStats)
  {
    const double aWidth = Uniform(0.2, 2.0);
    const double aLength = Uniform(0.2, 2.0);
    BeginPoints();
    Point(-aWidth, -aLength, 0.0);
    Point(aWidth, -aLength, 0.0);
    Point(aWidth, aLength, 0.0);
    Point(-aWidth, aLength, 0.0);
    EndPoints();
    myOut << "coordIndex [ ";
    Face({0, 1, 2, 3}, theStats);
    myOut << " ]\r\n";
    theStats.Points += 4;
    return 2;
  }

  //! An extruded regular polygon of theSides corners: sides as quads, top and bottom as
  //! one polygon each. Returns its triangles.
  std::size_t Prism(VRMLBench_EdaStatistics& theStats, int theSides)
  {
    const double aRadius = Uniform(0.2, 3.0);
    const double aHeight = Uniform(0.1, 2.0);
    const double aTurn = Uniform(0.0, 1.0);
    BeginPoints();
    for (int aLevel = 0; aLevel < 2; ++aLevel) {
      for (int i = 0; i < theSides; ++i) {
        // The factor 0.6 on Y below squeezes the polygon, so its corners lie on an ellipse. Points
        // 0 to n-1 form the bottom at height 0, and n to 2n-1 the top in the same order; the faces
        // rely on this numbering.
        const double anAngle = aTurn + 6.283185307179586 * i / theSides;
        Point(aRadius * std::cos(anAngle), aRadius * std::sin(anAngle) * 0.6, aLevel * aHeight);
      }
    }
    EndPoints();
    myOut << "coordIndex [\r\n";
    const long long n = theSides;
    for (long long i = 0; i < n; ++i) {
      // The remainder joins the last side to the first: with n = 4 and i = 3 the face is 3, 0, 4,
      // 7.
      Face({i, (i + 1) % n, n + (i + 1) % n, n + i}, theStats);
      if (i % 4 == 3) {
        myOut << "\r\n";
      }
    }
    myOut << "\r\n";
    for (int aCap = 0; aCap < 2; ++aCap) {
      for (long long i = 0; i < n; ++i) {
        // The bottom runs backwards so that both caps face outwards: for n = 4 they are 3, 2, 1, 0
        // and 4, 5, 6, 7.
        myOut.Int(aCap == 0 ? n - 1 - i : n + i);
        myOut.Char(',');
      }
      myOut << "-1,";
      theStats.Indices += static_cast<std::size_t>(n) + 1;
    }
    myOut << "]\r\n";
    theStats.Points += static_cast<std::size_t>(2 * n);
    // Two triangles per side and n - 2 per cap: a four-sided prism gives 8 + 4 = 12.
    return static_cast<std::size_t>(2 * n + 2 * (n - 2));
  }

  //! A height field of theRows x theColumns points (a connector body, a molded case),
  //! with a comment inside its point list. Returns its triangles.
  std::size_t Mesh(VRMLBench_EdaStatistics& theStats, int theRows, int theColumns)
  {
    BeginPoints();
    for (int r = 0; r < theRows; ++r) {
      // The leading line end finishes a point line that may still be open, and the closing one
      // keeps the next point out of the comment.
      if (r == theRows / 2) {
        myOut << "\r\n# row ";
        myOut.Int(r);
        myOut << "\r\n";
      }
      for (int c = 0; c < theColumns; ++c) {
        Point(c * 0.25, r * 0.25, Uniform(0.0, 0.3));
      }
    }
    EndPoints();
    myOut << "coordIndex [\r\n";
    for (long long r = 0; r + 1 < theRows; ++r) {
      for (long long c = 0; c + 1 < theColumns; ++c) {
        // Points are numbered row by row. With 8 columns, r = 1 and c = 2 give corner 10 and the
        // quad 10, 11, 19, 18.
        const long long aCorner = r * theColumns + c;
        Face({aCorner, aCorner + 1, aCorner + theColumns + 1, aCorner + theColumns}, theStats);
      }
      myOut << "\r\n";
    }
    myOut << "]\r\n";
    theStats.Points += static_cast<std::size_t>(theRows * theColumns);
    // An 8 x 8 mesh has 7 x 7 quads, so 98 triangles.
    return static_cast<std::size_t>(2 * (theRows - 1) * (theColumns - 1));
  }

  VRMLBench_Writer& myOut;
  std::mt19937_64 myRandom;
  std::vector<Body> myBodies; //!< the first shape of each part written in full
  std::size_t myPoint = 0;    //!< points of the present list so far
  std::vector<std::size_t> myMaterials; //!< the numbers of the materials defined so far
};

} // namespace

VRMLBench_EdaStatistics VRMLBench_GenerateEda(const std::string& thePath, std::size_t theTargetBytes, uint64_t theSeed)
{
  // Declared before the generator, which holds a reference to it.
  VRMLBench_Writer anOut(thePath);
  EdaGenerator aGenerator(anOut, theSeed);
  VRMLBench_EdaStatistics aStats;
  aGenerator.Header();
  // The size is tested between parts only, so the file can pass the target by the rest of one part
  // and the footer.
  while (anOut.Written() < theTargetBytes) {
    aGenerator.Part(aStats);
  }
  aGenerator.Footer();
  anOut.Close();
  aStats.Bytes = anOut.Written();
  return aStats;
}

} // namespace internal
} // namespace tevra
