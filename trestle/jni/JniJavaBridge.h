#pragma once
// The device's back end of the Java bridge: static methods of the app's
// Java part called through the Java Native Interface of the VM the
// library-load hook handed over. Kept out of the plain trestle library so
// that only the shared library for the phone (and its JVM test) needs jni.h.
//
// - Class paths may use "." or "/" between package names; they are made
//   alike ("a.b.C" -> "a/b/C") before the lookup.
// - Classes found are kept as global references for the life of the
//   process (a handful of classes); method ids need no reference.
// - Text arguments become Java texts for the call and are released after
//   it. Texts cross as UTF-16 both ways, so characters beyond the basic
//   plane survive (the VM's "modified UTF-8" would mangle them); bytes that
//   are not UTF-8 arrive as U+FFFD.
// - A thread that is not known to the VM is attached on its first call and
//   detached again when it ends.
// - A Java exception thrown by a lookup or a call is logged and cleared, so
//   it never leaks into the next call.
#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "trestle/services/JavaBridge.h"

namespace trestle {

class JniJavaBridge : public JavaBridge {
 public:
  // The process-wide back end: a library lives in one VM.
  static JniJavaBridge& shared();

  // The VM to call into (kept, not owned).
  void setVm(JavaVM* vm);
  JavaVM* vm() const { return vm_; }
  // The calling thread's environment, attaching the thread when needed;
  // null without a VM or when attaching fails.
  JNIEnv* env();

  bool findStatic(const char* cls, const char* name, const char* signature, JavaMethod& out) override;
  void callVoid(const JavaMethod& method, std::initializer_list<JavaArg> args) override;
  std::optional<std::string> callText(const JavaMethod& method, std::initializer_list<JavaArg> args) override;
  bool callBool(const JavaMethod& method, std::initializer_list<JavaArg> args) override;
  int callInt(const JavaMethod& method, std::initializer_list<JavaArg> args) override;

  // The conversions the calls use (exposed for tests).
  static std::u16string utf8ToUtf16(const std::string& text);
  static std::string utf16ToUtf8(const jchar* chars, size_t length);

 private:
  JniJavaBridge() = default;
  // A global reference to the class, or null (the lookup's exception cleared).
  jclass classFor(JNIEnv* env, const std::string& path);
  // True (after logging and clearing it) when a Java exception is pending.
  static bool clearException(JNIEnv* env, const JavaMethod& method, const char* what);

  JavaVM* vm_ = nullptr;
  std::mutex lock_;
  std::map<std::string, jclass> classes_;
};

}  // namespace trestle
