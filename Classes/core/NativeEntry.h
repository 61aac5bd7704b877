#pragma once
// The platform's ways into the library, free of any JNI type: jni/ holds the
// exported functions and forwards to these.
namespace trestle {
class JavaBridge;
}

// The interface version the library-load hook answers (JNI 1.4).
constexpr int kJniInterfaceVersion = 0x00010004;

// The library-load hook's work: the bridge to the Java VM (kept by the
// JNI back end) becomes the one every call into Java goes through.
// Returns kJniInterfaceVersion.
int onLibraryLoad(trestle::JavaBridge* bridge);

// The renderer's native-init, with the drawing surface's size in pixels.
// First call (no application object yet): the surface gets that frame
// size, temporary files that a killed run's writes left in the writable
// directory are removed, the application object is made and run (its
// launch opens the start screen). Every later call comes after the drawing context was lost and
// made again: graphics state, shaders and textures are reloaded and
// "event_come_to_foreground" is posted; nothing of the game is rebuilt and
// the size is not looked at.
void nativeInit(int width, int height);

// The notification a later native-init posts.
constexpr const char* kComeToForegroundEvent = "event_come_to_foreground";
