/* The VRML reader and writer with their parameters. */

%module TevraVRML

%include "common.swg"
%import "TevraCore.i"

%{
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_ReaderParameters.hxx>
#include <frontend/VRML_Writer.hxx>
#include <frontend/VRML_WriterParameters.hxx>
%}

namespace tevra {
/* How VRML_Writer lays out the text: the reference layout (the default) or the compact one. */
enum VRML_WriterLayout
{
  VRML_WriterLayout_Reference = 0,
  VRML_WriterLayout_Compact = 1
};
}

namespace tevra {

class VRML_ReaderParameters : public Base_ReaderParameters
{
public:
  VRML_ReaderParameters();
  /* Whether texture and inline urls leading outside the read file's folder are followed
     (true by default: turn it off for files from strangers), and whether Inline nodes are
     read. Whether Transfer lets go of the scene as it goes (false by default): a second
     Transfer then returns false until the next ReadFile. */
  bool FollowOutsidePaths() const;
  bool ReadInlines() const;
  bool ReleaseSceneOnTransfer() const;
  %extend {
    void SetFollowOutsidePaths(bool theValue) { $self->FollowOutsidePaths() = theValue; }
    void SetReadInlines(bool theValue) { $self->ReadInlines() = theValue; }
    void SetReleaseSceneOnTransfer(bool theValue) { $self->ReleaseSceneOnTransfer() = theValue; }
  }
};

class VRML_Reader : public Base_Reader
{
public:
  VRML_Reader();
  /* A new parameters object on the reader's own values: a change through it is the
     reader's. */
  VRML_ReaderParameters Parameters();
  %extend {
    void SetParameters(VRML_ReaderParameters& theParameters) { $self->Parameters() = theParameters; }
  }
};

class VRML_WriterParameters : public Base_WriterParameters
{
public:
  VRML_WriterParameters();
  bool SaveViewpoint() const;
  void SetLayout(VRML_WriterLayout theLayout);
  VRML_WriterLayout Layout() const;
  %extend {
    void SetSaveViewpoint(bool theValue) { $self->SaveViewpoint() = theValue; }
  }
};

class VRML_Writer : public Base_Writer
{
public:
  VRML_Writer();
  VRML_WriterParameters Parameters();
  %extend {
    void SetParameters(VRML_WriterParameters& theParameters) { $self->Parameters() = theParameters; }
  }
};

} // namespace tevra
