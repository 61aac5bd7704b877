#pragma once
// The image size manifest ("assets.manifest": `name width height` a line)
// generated from an asset directory: every PNG (size from its header) and
// JPEG (size from its frame header) below it, by its name relative to the
// directory. Images the directory does not hold are made at the Lenient
// default size.
#include <string>

// The manifest text; `count` (when given) receives the number of entries.
std::string generateAssetManifest(const std::string& assetDir, int* count = nullptr);
