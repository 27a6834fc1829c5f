/* The core classes a managed program needs around the VRML reader and writer: the reader
   and writer bases, their parameters, the model with its statistics, length units, and a
   capture of the logged messages. */

%module TevraCore

%include "common.swg"
%include "strings.swg"
%include "stdint.i"

#if defined(SWIGJAVA)
%include "enums.swg"
%javaconst(1);
#endif

/* Enumerators go by their own names: Base_LengthUnit.Metre, Base_LogLevel.Error. */
%rename("%(regex:/^Base_(LengthUnit|LogLevel)_(.*)$/\\2/)s", %$isenumitem) "";

/* Counts are 64-bit signed in both languages (Java has no unsigned, C# would get uint). */
%apply long long { std::size_t };

%{
#include <Base_LengthUnit.hxx>
#include <Base_Logger.hxx>
#include <Base_ReadDiagnostics.hxx>
#include <Base_Reader.hxx>
#include <Base_ReaderParameters.hxx>
#include <Base_Writer.hxx>
#include <Base_WriterParameters.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
%}

namespace tevra {

class Base_UTF16String;
class ModelData_Model;

enum Base_LengthUnit
{
  Base_LengthUnit_Millimetre = 0,
  Base_LengthUnit_Centimetre = 1,
  Base_LengthUnit_Metre = 2,
  Base_LengthUnit_Inch = 3,
  Base_LengthUnit_Foot = 4
};

enum Base_LogLevel
{
  Base_LogLevel_Trace = 0,
  Base_LogLevel_Debug = 1,
  Base_LogLevel_Info = 2,
  Base_LogLevel_Warning = 3,
  Base_LogLevel_Error = 4,
  Base_LogLevel_Off = 5
};

%immutable;
struct ModelData_Point
{
  double x;
  double y;
  double z;
};

/* The figures of `tevra-vrml info`. */
struct ModelData_ModelStatistics
{
  std::size_t Parts;
  std::size_t Instances;
  std::size_t Shapes;
  std::size_t Triangles;
  std::size_t UniqueTriangles;
  std::size_t NormalTriangles;   /* placed triangles that carry normals */
  std::size_t ColorTriangles;    /* ... colours */
  std::size_t TexturedTriangles; /* ... texture coordinates */
  std::size_t Segments;
  std::size_t Points;
  std::size_t ColorSegments;     /* placed polyline segments that carry colours */
  std::size_t ColorPoints;       /* placed points that carry colours */
  std::size_t Materials;
  std::size_t Textures;
  std::size_t DroppedIndices;
  bool HasBox;
  ModelData_Point BoxMin;
  ModelData_Point BoxMax;

  static ModelData_ModelStatistics Compute(const ModelData_Model& theModel);
};
%mutable;

class ModelData_Model
{
public:
  ModelData_Model();
  bool IsEmpty() const;
  void Clear();
  double OriginalUnitCoefficient() const;
  double OriginalSecondUnit() const;
  std::size_t NbDroppedIndices() const;
  %extend {
    std::size_t NbRoots() const { return $self->Roots().size(); }
  }
};

/* The default filter takes every element. */
class ModelData_SceneGraphElementFilter
{
public:
  ModelData_SceneGraphElementFilter();
  virtual ~ModelData_SceneGraphElementFilter();
};

%nodefaultctor Base_ReaderParameters;
class Base_ReaderParameters
{
public:
  virtual ~Base_ReaderParameters();
  void SetLengthUnit(Base_LengthUnit theUnit);
  Base_LengthUnit LengthUnit() const;
  double UnitCoef() const;
  std::int32_t PrimitiveSegments() const;
  %extend {
    void SetUnitCoef(double theValue) { $self->UnitCoef() = theValue; }
    void SetPrimitiveSegments(std::int32_t theValue) { $self->PrimitiveSegments() = theValue; }
  }
};

%nodefaultctor Base_WriterParameters;
class Base_WriterParameters
{
public:
  virtual ~Base_WriterParameters();
  void SetLengthUnit(Base_LengthUnit theUnit);
  Base_LengthUnit LengthUnit() const;
  double UnitCoef() const;
  bool WriteTextures() const;
  %extend {
    void SetUnitCoef(double theValue) { $self->UnitCoef() = theValue; }
    void SetWriteTextures(bool theValue) { $self->WriteTextures() = theValue; }
  }
};

%nodefaultctor Base_Reader;
class Base_Reader
{
public:
  virtual ~Base_Reader();
  bool ReadFile(const Base_UTF16String& thePath);
  bool Transfer(ModelData_Model& theModel);
  %extend {
    /* Warnings the last ReadFile passed over, in all and of one kind. */
    std::size_t NbWarnings() const { return $self->Diagnostics().Total(); }
    std::size_t NbWarnings(const Base_UTF16String& theKind) const { return $self->Diagnostics().Count(theKind.ToUTF8()); }
  }
};

%nodefaultctor Base_Writer;
class Base_Writer
{
public:
  virtual ~Base_Writer();
  bool Transfer(const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter);
  bool WriteFile(const Base_UTF16String& thePath);
  %extend {
    bool Transfer(const ModelData_Model& theModel) { return $self->Transfer(theModel, tevra::ModelData_SceneGraphElementFilter()); }
  }
};

/* Keeps the messages logged while it lives (and lowers the logger's threshold to
   theThreshold meanwhile). Close it (try-with-resources, using) rather than leave it to
   the collector: the threshold goes back when it is deleted. */
class Base_ScopedLogCapture
{
public:
  Base_ScopedLogCapture(Base_LogLevel theThreshold = Base_LogLevel_Trace);
  ~Base_ScopedLogCapture();
  %extend {
    std::size_t Size() const { return $self->Sink().Size(); }
    /* The text of record theIndex, the oldest first. */
    Base_UTF16String Text(std::size_t theIndex) const { return $self->Sink().Records().at(theIndex).Text; }
    int Level(std::size_t theIndex) const { return $self->Sink().Records().at(theIndex).Level; }
    /* The text of the last message, or empty. */
    Base_UTF16String LastText() const
    {
      const std::vector<tevra::Base_LogRecord> aRecords = $self->Sink().Records();
      return aRecords.empty() ? tevra::Base_UTF16String() : aRecords.back().Text;
    }
    void Clear() { $self->Sink().Clear(); }
  }
};

} // namespace tevra
