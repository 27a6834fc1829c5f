/* Base_UTF16String crosses as a Java String or a C# string, UTF-16 both ways, with its
   exact length: a NUL inside a path reaches the core (which refuses it) instead of cutting
   the path short. C# hands a native block of [int32 length][UTF-16 units] that it frees
   after the call; text coming back sits in a per-thread block of the same layout until
   the next string on that thread, and the C# side copies it at once. */

#if defined(SWIGJAVA)

%fragment("TevraUTF16", "header") %{
#include <Base_UTF16String.hxx>
#include <string>

static bool TevraUTF16FromJava(JNIEnv* theEnv, jstring theText, tevra::Base_UTF16String& theResult)
{
  const jsize aLength = theEnv->GetStringLength(theText);
  std::u16string aData(static_cast<std::size_t>(aLength), u'\0');
  theEnv->GetStringRegion(theText, 0, aLength, reinterpret_cast<jchar*>(&aData[0]));
  if (theEnv->ExceptionCheck()) {
    return false;
  }
  theResult = tevra::Base_UTF16String(std::move(aData));
  return true;
}

static jstring TevraUTF16ToJava(JNIEnv* theEnv, const tevra::Base_UTF16String& theText)
{
  return theEnv->NewString(reinterpret_cast<const jchar*>(theText.Data().data()), static_cast<jsize>(theText.Length()));
}
%}

%typemap(jni) tevra::Base_UTF16String, const tevra::Base_UTF16String& "jstring"
%typemap(jtype) tevra::Base_UTF16String, const tevra::Base_UTF16String& "String"
%typemap(jstype) tevra::Base_UTF16String, const tevra::Base_UTF16String& "String"
%typemap(javain) const tevra::Base_UTF16String& "$javainput"
%typemap(javaout) tevra::Base_UTF16String {
    return $jnicall;
  }

%typemap(in, fragment="TevraUTF16") const tevra::Base_UTF16String& (tevra::Base_UTF16String aText) %{
  if (!$input) {
    SWIG_JavaThrowException(jenv, SWIG_JavaNullPointerException, "null string");
    return $null;
  }
  if (!TevraUTF16FromJava(jenv, $input, aText)) {
    return $null;
  }
  $1 = &aText;
%}
%typemap(out, fragment="TevraUTF16") tevra::Base_UTF16String %{
  $result = TevraUTF16ToJava(jenv, $1);
%}

#elif defined(SWIGCSHARP)

%fragment("TevraUTF16", "header") %{
#include <Base_UTF16String.hxx>
#include <cstdint>
#include <cstring>
#include <string>

static tevra::Base_UTF16String TevraUTF16FromCSharp(const void* theBlock)
{
  std::int32_t aLength = 0;
  std::memcpy(&aLength, theBlock, sizeof(aLength));
  std::u16string aData(aLength > 0 ? static_cast<std::size_t>(aLength) : 0, u'\0');
  if (!aData.empty()) {
    std::memcpy(&aData[0], static_cast<const char*>(theBlock) + sizeof(aLength), aData.size() * sizeof(char16_t));
  }
  return tevra::Base_UTF16String(std::move(aData));
}

static const void* TevraUTF16ToCSharp(const tevra::Base_UTF16String& theText)
{
  static thread_local std::u16string aBlock;
  const std::int32_t aLength = static_cast<std::int32_t>(theText.Length());
  aBlock.assign(2, u'\0');
  std::memcpy(&aBlock[0], &aLength, sizeof(aLength));
  aBlock += theText.Data();
  return aBlock.data();
}
%}

%pragma(csharp) imclasscode=%{
  internal static global::System.IntPtr UTF16ToNative(string theText) {
    if (theText == null) {
      return global::System.IntPtr.Zero;
    }
    global::System.IntPtr aBlock = global::System.Runtime.InteropServices.Marshal.AllocHGlobal(4 + 2 * theText.Length);
    global::System.Runtime.InteropServices.Marshal.WriteInt32(aBlock, theText.Length);
    global::System.Runtime.InteropServices.Marshal.Copy(theText.ToCharArray(), 0, aBlock + 4, theText.Length);
    return aBlock;
  }

  internal static void UTF16Free(global::System.IntPtr theBlock) {
    if (theBlock != global::System.IntPtr.Zero) {
      global::System.Runtime.InteropServices.Marshal.FreeHGlobal(theBlock);
    }
  }

  internal static string UTF16FromNative(global::System.IntPtr theBlock) {
    if (theBlock == global::System.IntPtr.Zero) {
      return null;
    }
    int aLength = global::System.Runtime.InteropServices.Marshal.ReadInt32(theBlock);
    return global::System.Runtime.InteropServices.Marshal.PtrToStringUni(theBlock + 4, aLength);
  }
%}

%typemap(ctype) const tevra::Base_UTF16String& "const void*"
%typemap(imtype) const tevra::Base_UTF16String& "global::System.IntPtr"
%typemap(cstype) const tevra::Base_UTF16String& "string"
%typemap(csin, pre="    global::System.IntPtr native$csinput = TevraCorePINVOKE.UTF16ToNative($csinput);",
         post="      TevraCorePINVOKE.UTF16Free(native$csinput);") const tevra::Base_UTF16String& "native$csinput"
%typemap(in, canthrow=1, fragment="TevraUTF16") const tevra::Base_UTF16String& (tevra::Base_UTF16String aText) %{
  if (!$input) {
    SWIG_CSharpSetPendingExceptionArgument(SWIG_CSharpArgumentNullException, "null string", 0);
    return $null;
  }
  aText = TevraUTF16FromCSharp($input);
  $1 = &aText;
%}

%typemap(ctype) tevra::Base_UTF16String "const void*"
%typemap(imtype) tevra::Base_UTF16String "global::System.IntPtr"
%typemap(cstype) tevra::Base_UTF16String "string"
%typemap(out, fragment="TevraUTF16") tevra::Base_UTF16String %{
  $result = TevraUTF16ToCSharp($1);
%}
%typemap(csout, excode=SWIGEXCODE) tevra::Base_UTF16String {
    string ret = TevraCorePINVOKE.UTF16FromNative($imcall);$excode
    return ret;
  }

#endif
