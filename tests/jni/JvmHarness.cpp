#include "JvmHarness.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

namespace jvmtest {
namespace {

struct Vm {
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  std::string error;
};

std::string describeAndClear(JNIEnv* e) {
  if (!e->ExceptionCheck()) return {};
  jthrowable thrown = e->ExceptionOccurred();
  e->ExceptionClear();
  std::string what = "a Java exception";
  jclass objectClass = e->FindClass("java/lang/Object");
  jmethodID toString =
      objectClass ? e->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
  if (toString) {
    auto text = static_cast<jstring>(e->CallObjectMethod(thrown, toString));
    if (text) {
      const char* chars = e->GetStringUTFChars(text, nullptr);
      if (chars) what = chars;
      e->ReleaseStringUTFChars(text, chars);
      e->DeleteLocalRef(text);
    }
  }
  e->ExceptionClear();
  if (objectClass) e->DeleteLocalRef(objectClass);
  e->DeleteLocalRef(thrown);
  return what;
}

Vm make() {
  Vm out;
  std::string classPath = std::string("-Djava.class.path=") + JNI_TEST_CLASS_PATH;
  // Interpreted only and with the serial collector: fewer VM threads and
  // signal tricks in a process that also runs the sanitizers. -Xcheck:jni
  // makes the VM check every JNI call the library makes.
  std::vector<std::string> options = {classPath, "-Xint", "-XX:+UseSerialGC", "-Xrs", "-Xcheck:jni"};
  std::vector<JavaVMOption> raw;
  for (std::string& o : options) raw.push_back(JavaVMOption{&o[0], nullptr});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(raw.size());
  args.options = raw.data();
  args.ignoreUnrecognized = JNI_FALSE;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&out.vm, &env, &args) != JNI_OK) {
    out.vm = nullptr;
    out.error = "JNI_CreateJavaVM failed";
    return out;
  }
  out.env = static_cast<JNIEnv*>(env);

  // System.load from a class of the application class loader, so the
  // library's natives bind to classes of that loader.
  jclass loader = out.env->FindClass("jnitest/Loader");
  jmethodID load = loader ? out.env->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)V") : nullptr;
  if (!load) {
    out.error = "no jnitest.Loader.load: " + describeAndClear(out.env);
    return out;
  }
  jstring path = out.env->NewStringUTF(JNI_TEST_LIBRARY);
  out.env->CallStaticVoidMethod(loader, load, path);
  out.env->DeleteLocalRef(path);
  out.env->DeleteLocalRef(loader);
  std::string thrown = describeAndClear(out.env);
  if (!thrown.empty()) out.error = "System.load failed: " + thrown;
  return out;
}

Vm& shared() {
  static Vm vm = make();
  return vm;
}

jclass classOf(JNIEnv* e, const char* cls) {
  jclass c = e->FindClass(cls);
  if (!c) ADD_FAILURE() << "no class " << cls << ": " << describeAndClear(e);
  return c;
}

jmethodID methodOf(JNIEnv* e, jclass c, const char* cls, const char* name, const char* signature) {
  jmethodID m = e->GetStaticMethodID(c, name, signature);
  if (!m) ADD_FAILURE() << "no method " << cls << "." << name << signature << ": " << describeAndClear(e);
  return m;
}

void checkNoException(JNIEnv* e, const char* cls, const char* name) {
  std::string thrown = describeAndClear(e);
  if (!thrown.empty()) ADD_FAILURE() << cls << "." << name << " threw " << thrown;
}

}  // namespace

JavaVM* vm() {
  return shared().error.empty() ? shared().vm : nullptr;
}
JNIEnv* env() {
  return shared().error.empty() ? shared().env : nullptr;
}
const std::string& error() {
  return shared().error;
}

JavaText::JavaText(const char* utf8) : text_(utf8 ? env()->NewStringUTF(utf8) : nullptr) {}

JavaText::~JavaText() {
  if (text_) env()->DeleteLocalRef(text_);
}

void callVoid(const char* cls, const char* name, const char* signature, ...) {
  JNIEnv* e = env();
  jclass c = classOf(e, cls);
  if (!c) return;
  if (jmethodID m = methodOf(e, c, cls, name, signature)) {
    va_list args;
    va_start(args, signature);
    e->CallStaticVoidMethodV(c, m, args);
    va_end(args);
    checkNoException(e, cls, name);
  }
  e->DeleteLocalRef(c);
}

jint callInt(const char* cls, const char* name, const char* signature, ...) {
  JNIEnv* e = env();
  jclass c = classOf(e, cls);
  if (!c) return 0;
  jint result = 0;
  if (jmethodID m = methodOf(e, c, cls, name, signature)) {
    va_list args;
    va_start(args, signature);
    result = e->CallStaticIntMethodV(c, m, args);
    va_end(args);
    checkNoException(e, cls, name);
  }
  e->DeleteLocalRef(c);
  return result;
}

std::string takeCalls() {
  JNIEnv* e = env();
  jclass c = classOf(e, "jnitest/Recorder");
  if (!c) return {};
  std::string out;
  if (jmethodID m = methodOf(e, c, "jnitest/Recorder", "take", "()[B")) {
    auto bytes = static_cast<jbyteArray>(e->CallStaticObjectMethod(c, m));
    checkNoException(e, "jnitest/Recorder", "take");
    if (bytes) {
      out.resize(static_cast<size_t>(e->GetArrayLength(bytes)));
      e->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(&out[0]));
      e->DeleteLocalRef(bytes);
    }
  }
  e->DeleteLocalRef(c);
  return out;
}

}  // namespace jvmtest

// The VM lives until the process ends and frees little of what it made:
// the leak checker of the sanitizer build looks only at the game's memory.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libjvm.so\n"
         "leak:libjava.so\n"
         "leak:libjli.so\n";
}
