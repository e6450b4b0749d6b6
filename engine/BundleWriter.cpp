/*
 * Collects assets, scenes, dependencies and raw entries, then writes them with libarchive as a zip
 * led by its "bundle.json" manifest. The Add and Set methods only store data and return the writer
 * for chaining; ManifestText derives the manifest from it, Build produces the archive in memory
 * and WriteFile saves that to disk. Building changes nothing in the writer, so it can be repeated.
 */
#include "engine/BundleWriter.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// Two independent 64-bit FNV-1a sums: a stable 128-bit content hash without extra libraries.
std::string ContentHash(const std::vector<const Bytes*>& parts) {
    // The parts are hashed as one run of bytes in the order given. Names and types do not enter
    // the sum.
    uint64_t a = 1469598103934665603ULL, b = 0x84222325cbf29ce4ULL;
    for (const Bytes* p : parts)
        for (uint8_t c : *p) {
            a = (a ^ c) * 1099511628211ULL;
            b = (b ^ (c + 0x9e)) * 0x100000001b3ULL + 1;
        }
    // Two zero-padded groups of 16 digits plus the terminating null, so the text is 32 characters
    // long even for small sums.
    char out[33];
    std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(a), static_cast<unsigned long long>(b));
    return out;
}

// libarchive calls this with each block of output. Returning the full length tells it that
// everything was taken.
la_ssize_t WriteToVector(archive*, void* user, const void* buffer, size_t length) {
    auto* out = static_cast<Bytes*>(user);
    const auto* p = static_cast<const uint8_t*>(buffer);
    out->insert(out->end(), p, p + length);
    return static_cast<la_ssize_t>(length);
}

}  // namespace

std::string BundleWriter::DefaultExtension(std::string_view type) {
    if (type == "SceneObjectTemplate") return ".template.json";
    if (type == "SceneAsset") return ".scene.json";
    if (type == "DataAsset") return ".asset.json";
    if (type == "Shader") return ".shader.json";
    if (type == "TextAsset") return ".bytes";
    return ".json";
}

BundleWriter& BundleWriter::AddAsset(std::string name, std::string type, Bytes bytes, std::string file, bool stored) {
    // "Config/Data" of type DataAsset becomes "a/Config/Data.asset.json". This must come before
    // the next line, which moves the name and type away.
    if (file.empty()) file = "a/" + name + DefaultExtension(type);
    m_assets.push_back({std::move(name), std::move(type), std::move(file), std::move(bytes), stored});
    return *this;
}

BundleWriter& BundleWriter::AddScene(std::string name, std::string_view document) {
    std::string file = "a/" + name + ".scene.json";
    m_scenes.push_back({std::move(name), "SceneAsset", std::move(file), Bytes(document.begin(), document.end())});
    return *this;
}

BundleWriter& BundleWriter::AddDependency(std::string bundle) {
    m_dependencies.push_back(std::move(bundle));
    return *this;
}

// Raw entries are written under the exact name given and appear in neither the manifest nor the
// content hash, which lets a caller add names that a reader refuses.
BundleWriter& BundleWriter::AddRawEntry(std::string entryName, Bytes bytes) {
    m_raw.emplace_back(std::move(entryName), std::move(bytes));
    return *this;
}

// Replaces the whole generated manifest. Assets and scenes already added are still written to the
// archive, but only this text says what the bundle lists.
BundleWriter& BundleWriter::SetManifestText(std::string text) {
    m_manifest = std::move(text);
    return *this;
}

std::string BundleWriter::ManifestText() const {
    if (m_manifest) return *m_manifest;
    // Pointers avoid copying the contents; they stay valid because nothing is added to the writer
    // during this call.
    std::vector<const Bytes*> parts;
    nlohmann::json assets = nlohmann::json::array(), scenes = nlohmann::json::array();
    for (const Item& a : m_assets) {
        assets.push_back({{"name", a.name}, {"type", a.type}, {"file", a.file}});
        parts.push_back(&a.bytes);
    }
    for (const Item& s : m_scenes) {
        scenes.push_back({{"name", s.name}, {"path", "Assets/Scenes/" + s.name + ".scene"}, {"file", s.file}});
        parts.push_back(&s.bytes);
    }
    nlohmann::json m = {{"format", "bundle/1"}, {"name", m_name},          {"contentHash", ContentHash(parts)},
                        {"dependencies", m_dependencies}, {"assets", assets}, {"scenes", scenes}};
    return m.dump(1);
}

std::optional<Bytes> BundleWriter::Build(std::string* error) const {
    // Declared before the archive handle so that it is destroyed later: freeing an archive that
    // was not closed can still write into it.
    Bytes out;
    std::unique_ptr<archive, decltype(&archive_write_free)> a(archive_write_new(), &archive_write_free);
    archive_write_set_format_zip(a.get());
    // Keeps libarchive from padding the last block, so the output ends where the zip ends.
    archive_write_set_bytes_in_last_block(a.get(), 1);
    auto fail = [&](const char* what) -> std::optional<Bytes> {
        if (error) *error = std::string(what) + ": " + (archive_error_string(a.get()) ? archive_error_string(a.get()) : "");
        return std::nullopt;
    };
    if (archive_write_open(a.get(), &out, nullptr, &WriteToVector, nullptr) != ARCHIVE_OK) return fail("cannot start the archive");
    // The compression is taken up by each entry's header.
    auto add = [&](const std::string& name, const Bytes& bytes, bool stored = false) {
        if (m_deflate && !stored) archive_write_zip_set_compression_deflate(a.get());
        else archive_write_zip_set_compression_store(a.get());
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> e(archive_entry_new(), &archive_entry_free);
        archive_entry_set_pathname(e.get(), name.c_str());
        // The size has to be known before the header is written, as the data follows in one call.
        archive_entry_set_size(e.get(), static_cast<la_int64_t>(bytes.size()));
        archive_entry_set_filetype(e.get(), AE_IFREG);
        archive_entry_set_perm(e.get(), 0644);
        archive_entry_set_mtime(e.get(), 1704067200, 0);  // fixed, so builds are reproducible
        if (archive_write_header(a.get(), e.get()) != ARCHIVE_OK) return false;
        // An empty entry is complete with its header. Otherwise a short write counts as a failure.
        return bytes.empty() || archive_write_data(a.get(), bytes.data(), bytes.size()) == static_cast<la_ssize_t>(bytes.size());
    };
    std::string manifest = ManifestText();
    if (!add("bundle.json", Bytes(manifest.begin(), manifest.end()))) return fail("cannot write the manifest");
    for (const Item& i : m_assets)
        if (!add(i.file, i.bytes, i.stored)) return fail("cannot write an asset");
    for (const Item& i : m_scenes)
        if (!add(i.file, i.bytes)) return fail("cannot write a scene");
    for (auto& [name, bytes] : m_raw)
        if (!add(name, bytes)) return fail("cannot write an entry");
    // Closing writes the zip's central directory, so the bytes form a readable archive only after
    // this succeeds.
    if (archive_write_close(a.get()) != ARCHIVE_OK) return fail("cannot finish the archive");
    return out;
}

bool BundleWriter::WriteFile(const std::filesystem::path& path, std::string* error) const {
    auto bytes = Build(error);
    if (!bytes) return false;
    std::error_code ec;
    // An error here is not reported on its own: if the directory is missing, opening the file
    // fails and the stream check below catches it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!f) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace Engine
