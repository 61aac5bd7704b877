/*
 * Calls static Java methods through JNI and converts texts between UTF-8 and Java's UTF-16.
 * findStatic() must come first: it fills a JavaMethod with a class reference and method id, which
 * the call methods then use. Each call fetches the current thread's environment, builds its
 * arguments in a CallArgs, makes the call and clears any exception, so that failures show up as an
 * empty, false or zero result. Class references are cached under a lock and shared between
 * threads.
 */
#include "trestle/jni/JniJavaBridge.h"

#include <vector>

#include "trestle/base/Log.h"

namespace trestle {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Detaches, when the thread ends, a thread that env() attached.
struct ThreadAttachment {
  JavaVM* vm = nullptr;
  ~ThreadAttachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
// Threads that Java created keep vm null here, because env() sets it just after attaching one
// itself; they must not be detached from under the Java code that runs on them.
thread_local ThreadAttachment t_attachment;

// The jvalue array of one call; the Java texts made for it are released
// when the call is over.
class CallArgs {
 public:
  CallArgs(JNIEnv* env, std::initializer_list<JavaArg> args) : env_(env) {
    values_.reserve(args.size());
    for (const JavaArg& a : args) {
      jvalue v;
      if (a.kind == JavaArg::Kind::Int) {
        v.i = a.intValue;
      } else if (a.isNull) {
        v.l = nullptr;
      } else {
        // NewStringUTF() expects Java's modified UTF-8, which has no four-byte sequences, so the
        // text goes over as UTF-16 with an explicit length.
        const std::u16string utf16 = JniJavaBridge::utf8ToUtf16(a.text);
        jstring s =
            env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
        texts_.push_back(s);
        v.l = s;
      }
      values_.push_back(v);
    }
  }
  // A native thread with no Java caller to return to would otherwise pile up local references
  // until it detaches.
  ~CallArgs() {
    for (jstring s : texts_)
      if (s) env_->DeleteLocalRef(s);
  }
  CallArgs(const CallArgs&) = delete;
  CallArgs& operator=(const CallArgs&) = delete;

  const jvalue* values() const { return values_.empty() ? nullptr : values_.data(); }
  // False when a text could not be made (the VM is out of memory and has
  // an exception pending).
  bool ok() const {
    for (jstring s : texts_)
      if (!s) return false;
    return true;
  }

 private:
  JNIEnv* env_;
  std::vector<jvalue> values_;
  std::vector<jstring> texts_;
};

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void appendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    // Twenty bits remain after the subtraction, ten for each half: 0x1F600 leaves 0xF600, giving
    // D83D and DE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 | (c >> 10));
    out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
  }
}

}  // namespace

JniJavaBridge& JniJavaBridge::shared() {
  static JniJavaBridge* bridge = new JniJavaBridge;
  return *bridge;
}

void JniJavaBridge::setVm(JavaVM* vm) {
  std::lock_guard<std::mutex> hold(lock_);
  if (vm_ != vm) classes_.clear();  // references of another VM mean nothing here
  vm_ = vm;
}

// A JNIEnv belongs to one thread, so it is looked up for each use and must not be passed to
// another.
JNIEnv* JniJavaBridge::env() {
  if (!vm_) return nullptr;
  JNIEnv* env = nullptr;
  const jint got = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
  if (got == JNI_OK) return env;
  if (got != JNI_EDETACHED) return nullptr;
  if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    log("JniJavaBridge: cannot attach the thread to the Java VM");
    return nullptr;
  }
  t_attachment.vm = vm_;
  return env;
}

// The lock is held through the lookup, so two threads cannot both make a global reference for the
// same path. A class that is not found is not remembered, and the next call searches again.
jclass JniJavaBridge::classFor(JNIEnv* env, const std::string& path) {
  std::lock_guard<std::mutex> hold(lock_);
  auto it = classes_.find(path);
  if (it != classes_.end()) return it->second;
  jclass local = env->FindClass(path.c_str());
  if (!local) {
    env->ExceptionClear();
    return nullptr;
  }
  // FindClass() gives a local reference, valid in this thread until control returns to Java; the
  // cache needs one that outlives that.
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  if (global) classes_[path] = global;
  return global;
}

// With an exception pending, most JNI functions may not be called, so the call methods run this
// straight after the Java call. Returns true if there was one.
bool JniJavaBridge::clearException(JNIEnv* env, const JavaMethod& method, const char* what) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  log("JniJavaBridge: %s %s.%s%s threw", what, method.cls.c_str(), method.name.c_str(),
      method.signature.c_str());
  return true;
}

bool JniJavaBridge::findStatic(const char* cls, const char* name, const char* signature, JavaMethod& out) {
  if (!cls || !name || !signature) return false;
  JNIEnv* e = env();
  if (!e) return false;
  jclass c = classFor(e, normaliseClassPath(cls));
  if (!c) return false;
  jmethodID id = e->GetStaticMethodID(c, name, signature);
  if (!id) {
    e->ExceptionClear();
    return false;
  }
  out.cls = cls;
  out.name = name;
  out.signature = signature;
  // Borrowed from the cache, so the holder must not delete it. It also keeps the class loaded, on
  // which the method id depends.
  out.classRef = c;
  out.methodId = id;
  return true;
}

void JniJavaBridge::callVoid(const JavaMethod& method, std::initializer_list<JavaArg> args) {
  JNIEnv* e = env();
  if (!e || !method.classRef || !method.methodId) return;
  CallArgs a(e, args);
  if (a.ok())
    e->CallStaticVoidMethodA(static_cast<jclass>(method.classRef), static_cast<jmethodID>(method.methodId),
                             a.values());
  // Runs even if the call was skipped, since a failed NewString() leaves an exception too.
  clearException(e, method, "call of");
}

// The method must return a String, as the result is cast unchecked. A Java null and an exception
// both give nullopt; an empty Java text gives an empty string.
std::optional<std::string> JniJavaBridge::callText(const JavaMethod& method,
                                                   std::initializer_list<JavaArg> args) {
  JNIEnv* e = env();
  if (!e || !method.classRef || !method.methodId) return std::nullopt;
  CallArgs a(e, args);
  jobject result = nullptr;
  if (a.ok())
    result = e->CallStaticObjectMethodA(static_cast<jclass>(method.classRef),
                                        static_cast<jmethodID>(method.methodId), a.values());
  if (clearException(e, method, "call of") || !result) {
    if (result) e->DeleteLocalRef(result);
    return std::nullopt;
  }
  auto text = static_cast<jstring>(result);
  // Counts UTF-16 units, not characters; the array has no guaranteed terminator, so the length
  // goes with it.
  const jsize length = e->GetStringLength(text);
  const jchar* chars = e->GetStringChars(text, nullptr);
  std::optional<std::string> out;
  if (chars) {
    out = utf16ToUtf8(chars, static_cast<size_t>(length));
    e->ReleaseStringChars(text, chars);
  } else {
    e->ExceptionClear();
  }
  e->DeleteLocalRef(result);
  return out;
}

bool JniJavaBridge::callBool(const JavaMethod& method, std::initializer_list<JavaArg> args) {
  JNIEnv* e = env();
  if (!e || !method.classRef || !method.methodId) return false;
  CallArgs a(e, args);
  jboolean result = JNI_FALSE;
  if (a.ok())
    result = e->CallStaticBooleanMethodA(static_cast<jclass>(method.classRef),
                                         static_cast<jmethodID>(method.methodId), a.values());
  // After an exception the returned value means nothing, so false replaces it.
  if (clearException(e, method, "call of")) return false;
  return result == JNI_TRUE;
}

int JniJavaBridge::callInt(const JavaMethod& method, std::initializer_list<JavaArg> args) {
  JNIEnv* e = env();
  if (!e || !method.classRef || !method.methodId) return 0;
  CallArgs a(e, args);
  jint result = 0;
  if (a.ok())
    result = e->CallStaticIntMethodA(static_cast<jclass>(method.classRef),
                                     static_cast<jmethodID>(method.methodId), a.values());
  if (clearException(e, method, "call of")) return 0;
  return result;
}

std::u16string JniJavaBridge::utf8ToUtf16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char b = p[i];
    // The lead byte gives the sequence's length, its payload bits and the
    // smallest code point that length may carry (anything below is an
    // overlong form).
    size_t extra = 0;
    char32_t c = b;
    char32_t min = 0;
    if ((b & 0xE0) == 0xC0) {
      extra = 1;
      c = b & 0x1F;
      min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      c = b & 0x0F;
      min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      c = b & 0x07;
      min = 0x10000;
    } else if (b >= 0x80) {
      appendUtf16(out, kReplacement);  // a stray continuation byte or 0xF8..0xFF
      ++i;
      continue;
    }
    size_t k = 1;
    for (; k <= extra; ++k) {
      if (i + k >= n || (p[i + k] & 0xC0) != 0x80) break;
      // Each byte adds 6 bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      c = (c << 6) | (p[i + k] & 0x3F);
    }
    if (k <= extra || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      // A broken sequence: one replacement, then go on after its lead byte
      // and the continuation bytes that were there.
      appendUtf16(out, kReplacement);
      // E2 82 41 stops at k = 2, so one replacement is written and 41 is read as a fresh lead
      // byte. C0 80 is complete but overlong, 0 being below 0x80, and both bytes are skipped.
      i += k;
      continue;
    }
    appendUtf16(out, c);
    i += extra + 1;
  }
  return out;
}

std::string JniJavaBridge::utf16ToUtf8(const jchar* chars, size_t length) {
  std::string out;
  out.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    char32_t c = chars[i];
    // A high half counts just when a low half follows: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
    // 0x1F600. The pair uses two units, hence the extra ++i.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && chars[i + 1] >= 0xDC00 && chars[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;  // an unpaired surrogate
    }
    appendUtf8(out, c);
  }
  return out;
}

}  // namespace trestle
