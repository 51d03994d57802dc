/*
 * Turns clip files into Clip objects, caches the results and lets a component field name a clip by
 * reference. The field's text goes to ClipLibrary::load, which checks the reference, compares the
 * file's time and size with the cached entry and has a ClipParser read the text again when they
 * differ. The parser collects hand-written tracks as drafts and adds them to the clip in finish,
 * because a 'length' line may stand below the keys it limits. Errors are gathered with file and
 * line instead of being thrown, and a text with at least one error yields a null clip.
 */
#include "platform/anim/ClipFile.h"

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/core/Registry.h"
#include "platform/core/Tokenize.h"
#include "platform/core/World.h"
#include "platform/model/Model.h"

namespace vt {

// ---------------------------------------------------------------- parsing

namespace {

struct KeyLine {
    float time;
    Vec3 value;
    int line;
};

// A track as read so far; finish turns it into a Track. Entries with fromModel set carry no keys
// and are there so that a later line for the same path and channel is noticed.
struct TrackDraft {
    std::string path;
    Channel channel;
    PropertyPath property;
    int line;
    std::vector<KeyLine> keys;
    bool refusedKeys = false;  // some key lines had errors (already reported)
    bool fromModel = false;    // read from a model file: already in the clip
};

// A dot is enough to count as a property here; readTrack checks the name itself afterwards.
bool channelOf(const std::string& word, Channel& out) {
    if (word == "position" || word == "pos") out = Channel::Position;
    else if (word == "rotation" || word == "rot") out = Channel::Rotation;
    else if (word == "scale") out = Channel::Scale;
    else if (word.find('.') != std::string::npos) out = Channel::Property;
    else return false;
    return true;
}

std::string expectedValues(Channel c) {
    switch (c) {
        case Channel::Position: return "a time and 3 numbers (x y z)";
        case Channel::Rotation: return "a time and 3 angles in degrees (x y z)";
        case Channel::Scale: return "a time and 1 or 3 numbers";
        case Channel::Property: return "a time and 1 number";
    }
    return {};
}

// Checks "Component.operation" against the registry.
std::string parseEventTarget(const std::string& text, std::string& component, std::string& operation) {
    const auto dot = text.find('.');
    if (dot == 0 || dot == std::string::npos || dot + 1 == text.size() || text.find('.', dot + 1) != std::string::npos)
        return "expects the event's target as Component.operation";
    component = text.substr(0, dot);
    operation = text.substr(dot + 1);
    // Component types have to be registered before a clip is read, or its events are refused as
    // unknown.
    const ComponentType* type = Registry::instance().byName(component);
    if (!type) return "unknown component '" + component + "'";
    if (!type->op(operation)) return component + " has no operation '" + operation + "'";
    return {};
}

// Reads one text: the line number, drafts and length are not reset, so each parse needs a new
// parser. It holds references to the file name and the error list, which must outlive it.
class ClipParser {
public:
    ClipParser(const std::string& file, std::vector<LoadError>& errors, std::filesystem::path assetsDir)
        : file_(file), errors_(errors), assetsDir_(std::move(assetsDir)) {}

    std::shared_ptr<Clip> parse(std::string_view text, std::string name) {
        // The caller's list may already hold errors from elsewhere, so success is judged by
        // whether this parse added one.
        const std::size_t errorsBefore = errors_.size();
        clip_ = std::make_shared<Clip>(std::move(name));
        std::istringstream in{std::string(text)};
        std::string lineText;
        while (std::getline(in, lineText)) {
            ++lineNo_;
            readLine(lineText);
        }
        finish();
        if (errors_.size() != errorsBefore) return nullptr;
        return clip_;
    }

private:
    // Returns nothing, so that a reading method can report and leave with a single return
    // statement. Parsing then goes on with the next line, and one pass can report several
    // mistakes.
    void error(int line, std::string message) { errors_.push_back({file_, line, std::move(message)}); }

    void readLine(std::string& text) {
        // getline leaves the carriage return of a Windows line ending in place, and the library
        // opens files in binary mode.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::size_t indent = 0;
        while (indent < text.size() && text[indent] == ' ') ++indent;
        if (indent < text.size() && text[indent] == '\t') return error(lineNo_, "tabs are not allowed for indentation; use spaces");
        std::string tokenError;
        const auto tokens = tokenize(text, tokenError);
        if (!tokenError.empty()) return error(lineNo_, tokenError);
        if (tokens.empty()) return;
        // One leading space is enough to make a line a key line; blank lines were dropped above.
        if (indent > 0) return readKey(tokens);
        // An unindented line ends the track before it. Indented lines below 'length' or 'event'
        // are therefore errors, not keys of an earlier track.
        current_.reset();
        // The keys of a track line that was refused are skipped, not reported again.
        skipKeys_ = tokens[0] == "track";
        readKeyword(tokens);
    }

    void readKeyword(const std::vector<std::string>& t) {
        const std::string& word = t[0];
        if (word == "length") return readLength(t);
        if (word == "wrap") return readWrap(t);
        if (word == "track") return readTrack(t);
        if (word == "event") return readEvent(t);
        if (word == "skeleton") return readSkeleton(t);
        float number;
        // A number in the first column is most likely a key without its indent, so it gets a more
        // helpful message than an unknown word.
        if (parseFloat(word, number)) return error(lineNo_, "a key line must be indented below its 'track'");
        error(lineNo_, "unknown clip line '" + word + "' (expected length, wrap, track, skeleton or event)");
    }

    void readLength(const std::vector<std::string>& t) {
        float seconds;
        if (t.size() != 2 || !parseFloat(t[1], seconds) || seconds < 0)
            return error(lineNo_, "'length' expects a length in seconds (0 or more)");
        // lengthLine_ is 0 until a valid 'length' was read, as line numbers start at 1.
        if (lengthLine_) return error(lineNo_, "'length' is already given on line " + std::to_string(lengthLine_));
        lengthLine_ = lineNo_;
        clip_->setLength(seconds);
    }

    void readWrap(const std::vector<std::string>& t) {
        ParseContext none;
        const std::string e = FieldTraits<WrapMode>::parse(clip_->wrapMode, std::span(t).subspan(1), none);
        if (!e.empty()) error(lineNo_, "'wrap' " + e);
    }

    void readTrack(const std::vector<std::string>& t) {
        if (t.size() != 3) return error(lineNo_, "'track' expects: track CHILD-PATH CHANNEL (\"\" for the object itself)");
        // Track's constructor would clear "." too, but the duplicate check below already compares
        // draft paths.
        TrackDraft d{t[1] == "." ? std::string() : t[1], Channel::Position, {}, lineNo_, {}};
        if (!channelOf(t[2], d.channel))
            return error(lineNo_, "unknown channel '" + t[2] + "' (position, rotation, scale or Component.field)");
        if (d.channel == Channel::Property) {
            std::string e = parsePropertyPath(t[2], d.property);
            // The registry is asked only when the name is well formed, so one bad name gives one
            // message.
            if (e.empty()) e = checkPropertyPath(d.property);
            if (!e.empty()) return error(lineNo_, e);
        }
        // Position, rotation and scale drafts have an empty property, whose text is "." on both
        // sides, so for them path and channel decide. Tracks taken from a model are compared as
        // well.
        for (const auto& other : tracks_)
            if (other.path == d.path && other.channel == d.channel && other.property.text() == d.property.text())
                return error(lineNo_, "the same track is already on line " + std::to_string(other.line));
        tracks_.push_back(std::move(d));
        // An index, since growing tracks_ may move the drafts and would leave a pointer dangling.
        current_ = tracks_.size() - 1;
    }

    void readKey(const std::vector<std::string>& t) {
        if (!current_) {
            if (!skipKeys_) error(lineNo_, "indented line below no 'track'");
            return;
        }
        TrackDraft& track = tracks_[*current_];
        KeyLine key{0, Vec3(0), lineNo_};
        if (std::string e = readKeyValues(t, track, key); !e.empty()) {
            // Keeps finish from also reporting that the track has no keys when its only ones were
            // refused.
            track.refusedKeys = true;
            return error(lineNo_, e);
        }
        track.keys.push_back(key);
    }

    // Fills key from the time and the values after it. For a scale track, "0.5 2" gives n = {0.5,
    // 2}, so count is 1, the time is 0.5 and the value is (2, 2, 2).
    static std::string readKeyValues(const std::vector<std::string>& t, const TrackDraft& track, KeyLine& key) {
        const Channel c = track.channel;
        std::vector<float> n;
        if (!parseNumbers(t, n)) return "a key expects " + expectedValues(c);
        // Subtracting from an unsigned size of 0 would wrap round to a huge count.
        const std::size_t count = n.empty() ? 0 : n.size() - 1;
        const bool fits = c == Channel::Property ? count == 1 : c == Channel::Scale ? (count == 1 || count == 3) : count == 3;
        if (!fits) return "a key expects " + expectedValues(c);
        key.time = n[0];
        if (key.time < 0) return "key time " + formatFloat(key.time) + " is below 0";
        // Times must rise strictly; Track::key would silently replace a key of equal time. The
        // comparison is with the last accepted key, so a refused line does not shift the limit.
        if (!track.keys.empty() && key.time <= track.keys.back().time)
            return "key time " + formatFloat(key.time) + " is not after the previous key (" +
                   formatFloat(track.keys.back().time) + ")";
        key.value = count == 1 ? Vec3(n[1]) : Vec3(n[1], n[2], n[3]);
        // A property is a single float and is sampled from x alone, so the value copied to y and z
        // is cleared.
        if (c == Channel::Property) key.value = Vec3(n[1], 0, 0);
        return {};
    }

    // "skeleton MODEL ANIMATION": the tracks of a clip stored in a model file,
    // on the joints' paths from the armature down.
    void readSkeleton(const std::vector<std::string>& t) {
        // Unlike 'track', this adds its keys to the clip at once: the model's rotations are
        // quaternions, and a KeyLine has room for three numbers only.
        if (t.size() != 3) return error(lineNo_, "'skeleton' expects: skeleton MODEL ANIMATION");
        if (assetsDir_.empty()) return error(lineNo_, "'skeleton' needs the assets folder to find model '" + t[1] + "'");
        std::string e;
        const auto model = ModelLibrary::load(assetsDir_, t[1], e);
        if (!model) return error(lineNo_, e);
        const ModelAnimation* a = model->findAnimation(t[2]);
        if (!a) return error(lineNo_, "model '" + t[1] + "' has no animation '" + t[2] + "'");
        for (const ModelChannel& c : a->channels) {
            const Channel channel = c.target == ModelChannel::Target::Translation ? Channel::Position
                                    : c.target == ModelChannel::Target::Rotation  ? Channel::Rotation
                                                                                  : Channel::Scale;
            const std::string path = model->pathFrom(model->pathRootOf(c.node), c.node);
            // Leaving here may keep some channels already added, which does no harm because the
            // error makes parse return null.
            for (const auto& other : tracks_)
                if (other.path == path && other.channel == channel)
                    return error(lineNo_, "the same track is already on line " + std::to_string(other.line));
            Track& track = clip_->addTrack(path, channel);
            for (std::size_t i = 0; i < c.times.size(); ++i) {
                const Vec4 v = c.values[i];
                // The model's value has w last, while the Quat constructor takes w first.
                if (channel == Channel::Rotation) track.key(c.times[i], Quat(v.w, v.x, v.y, v.z));
                else track.key(c.times[i], Vec3(v));
            }
            // Recorded for the duplicate checks only; finish skips it.
            tracks_.push_back({path, channel, {}, lineNo_, {}, false, true});
        }
        // Several 'skeleton' lines keep the longest animation. A 'length' line further down can
        // still override this, so finish looks at hasExplicitLength again.
        if (!clip_->hasExplicitLength() && a->length > 0) skeletonLength_ = std::max(skeletonLength_, a->length);
    }

    void readEvent(const std::vector<std::string>& t) {
        if (t.size() != 3 && t.size() != 4) return error(lineNo_, "'event' expects: event TIME [CHILD-PATH] Component.operation");
        float time;
        if (!parseFloat(t[1], time) || time < 0) return error(lineNo_, "event time '" + t[1] + "' is not a time of 0 or more");
        std::string component, operation;
        if (std::string e = parseEventTarget(t.back(), component, operation); !e.empty()) return error(lineNo_, e);
        const std::string path = t.size() == 4 ? t[2] : std::string();
        // Cannot throw for a malformed target, since parseEventTarget has refused those already.
        clip_->event(time, component + "." + operation, path);
        // A ClipEvent has no line number, so time and line are kept here for the length check in
        // finish.
        eventLines_.emplace_back(time, lineNo_);
    }

    // Runs after the last line, when the clip's length is settled, and moves the drafts into the
    // clip.
    void finish() {
        // At this point the clip holds model tracks and events but no drafts. An animation of
        // length 2 with an event at 2.5 gives 2.5, and a hand-written key at 3 is then reported as
        // too late. Must come before limited is read, because it makes the length explicit.
        if (skeletonLength_ > 0 && !clip_->hasExplicitLength()) clip_->setLength(std::max(skeletonLength_, clip_->length()));
        // Without an explicit length the clip simply ends at its last key or event, so nothing can
        // lie beyond it.
        const bool limited = clip_->hasExplicitLength();
        const float length = clip_->length();
        for (const auto& d : tracks_) {
            if (d.fromModel) continue;
            if (d.keys.empty()) {
                if (!d.refusedKeys)
                    error(d.line, "track '" + (d.path.empty() ? "" : d.path + " ") + channelName(d) + "' has no keys");
                continue;
            }
            checkTurns(d);
            Track& track = clip_->addTrack(d.path, d.channel, d.property);
            for (const auto& k : d.keys) {
                // The loop goes on after an error so that each late key is reported; the clip is
                // dropped anyway.
                if (limited && k.time > length)
                    error(k.line, "key time " + formatFloat(k.time) + " is after the clip's length " + formatFloat(length));
                track.key(k.time, k.value);
            }
        }
        if (limited)
            for (const auto& [time, line] : eventLines_)
                if (time > length)
                    error(line, "event time " + formatFloat(time) + " is after the clip's length " + formatFloat(length));
    }

    // Gives the full channel name for messages, also when the file used the short form "pos" or
    // "rot".
    static std::string channelName(const TrackDraft& d) {
        switch (d.channel) {
            case Channel::Position: return "position";
            case Channel::Rotation: return "rotation";
            case Channel::Scale: return "scale";
            case Channel::Property: return d.property.text();
        }
        return {};
    }

    // Slerp turns the short way, so a step of 180 degrees or more would not do what it says.
    void checkTurns(const TrackDraft& d) {
        if (d.channel != Channel::Rotation) return;
        // Each axis is compared by itself. A step from 0 to 270 is refused because slerp would
        // turn 90 degrees the other way; keys at 0, 90, 180 and 270 pass, each step being 90.
        for (std::size_t i = 1; i < d.keys.size(); ++i) {
            const Vec3 step = d.keys[i].value - d.keys[i - 1].value;
            if (std::abs(step.x) >= 180 || std::abs(step.y) >= 180 || std::abs(step.z) >= 180)
                error(d.keys[i].line, "a rotation step of 180 degrees or more from the previous key; add keys in between");
        }
    }

    const std::string& file_;
    std::vector<LoadError>& errors_;
    std::shared_ptr<Clip> clip_;
    int lineNo_ = 0;
    int lengthLine_ = 0;
    std::vector<TrackDraft> tracks_;
    std::optional<std::size_t> current_;  // the track that indented key lines belong to
    bool skipKeys_ = false;
    std::vector<std::pair<float, int>> eventLines_;
    std::filesystem::path assetsDir_;
    float skeletonLength_ = 0;
};

}  // namespace

// Returns null when the text has errors, which are appended to errors. With an empty assetsDir,
// 'skeleton' lines are refused and the rest of the format still works.
std::shared_ptr<Clip> parseClipText(std::string_view text, const std::string& file, std::string name,
                                    std::vector<LoadError>& errors, const std::filesystem::path& assetsDir) {
    return ClipParser(file, errors, assetsDir).parse(text, std::move(name));
}

// ---------------------------------------------------------------- library

namespace {

// A failed read is kept too, with a null clip and its errors, so an unchanged broken file is not
// parsed again but still reports on each load.
struct CachedClip {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    std::shared_ptr<const Clip> clip;
    std::vector<LoadError> errors;
};

std::map<std::string, CachedClip, std::less<>>& cache() {
    static std::map<std::string, CachedClip, std::less<>> c;
    return c;
}

// Plain names and folders below assets/anim only: no "..", no absolute paths.
std::string checkReference(std::string_view ref) {
    if (ref.empty()) return "expects a clip name";
    // The trailing slash has to be caught here: for "doors/" the loop below would strip the
    // prefix, find nothing left and end without seeing the empty last part.
    if (ref.front() == '/' || ref.back() == '/' || ref.find('\\') != std::string_view::npos)
        return "clip name '" + std::string(ref) + "' is not a name below assets/anim";
    std::string_view rest = ref;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..")
            return "clip name '" + std::string(ref) + "' is not a name below assets/anim";
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return {};
}

std::string baseName(std::string_view ref) {
    const auto slash = ref.rfind('/');
    return std::string(slash == std::string_view::npos ? ref : ref.substr(slash + 1));
}

CachedClip readClipFile(const std::filesystem::path& path, std::string name, const std::filesystem::path& assetsDir) {
    CachedClip entry;
    std::error_code ec;
    // Time and size are taken before the content is read. If the file is written in between, the
    // stored time is the older one and the next load reads it again.
    entry.written = std::filesystem::last_write_time(path, ec);
    entry.size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        entry.errors.push_back({path.string(), 0, "cannot read clip file"});
        return entry;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Errors go into the entry, not straight to the caller, so that later loads can repeat them.
    entry.clip = parseClipText(text.str(), path.string(), std::move(name), entry.errors, assetsDir);
    return entry;
}

}  // namespace

// "doors/Open" becomes anim/doors/Open.clip below the assets folder. The reference is not checked
// here; load does that first.
std::filesystem::path ClipLibrary::pathOf(const std::filesystem::path& assetsDir, std::string_view reference) {
    return assetsDir / "anim" / (std::string(reference) + ".clip");
}

std::shared_ptr<const Clip> ClipLibrary::load(const std::filesystem::path& assetsDir, std::string_view reference,
                                              std::vector<LoadError>& errors) {
    if (std::string e = checkReference(reference); !e.empty()) {
        errors.push_back({"", 0, e});
        return nullptr;
    }
    const std::filesystem::path path = pathOf(assetsDir, reference);
    // Normalising lets different spellings of the same assets folder share one entry.
    const std::string key = path.lexically_normal().string();
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(path, ec);
    // A missing file is reported without adding a cache entry, so it is looked for again on the
    // next load.
    if (ec) {
        errors.push_back({path.string(), 0, "no clip file (clip '" + std::string(reference) + "')"});
        return nullptr;
    }
    auto& entries = cache();
    auto it = entries.find(key);
    // A change of either time or size causes a new read. The new Clip replaces the cached one,
    // while holders of the old shared_ptr keep the old clip unchanged.
    if (it == entries.end() || it->second.written != written || it->second.size != std::filesystem::file_size(path, ec))
        it = entries.insert_or_assign(key, readClipFile(path, baseName(reference), assetsDir)).first;
    // Copied on cache hits as well, so every user of a broken clip learns why it is null.
    errors.insert(errors.end(), it->second.errors.begin(), it->second.errors.end());
    return it->second.clip;
}

// Clips in use live on through their shared_ptr; the next load of each reads its file again.
void ClipLibrary::clear() { cache().clear(); }

// The word "none" is reserved for an unset reference. When loading fails, r keeps its previous
// value, since it is assigned only after success.
std::string FieldTraits<ClipRef>::parse(ClipRef& r, std::span<const std::string> t, ParseContext& ctx) {
    if (t.size() != 1) return "expects one clip name";
    if (t[0] == "none") {
        r = {};
        return {};
    }
    // A library given by the context takes precedence over the world's own; either one is needed
    // for its assets folder.
    SceneLibrary* library = ctx.library ? ctx.library : (ctx.world ? &ctx.world->scenes() : nullptr);
    if (!library) return "clip '" + t[0] + "' cannot be read here (no assets folder)";
    std::vector<LoadError> errors;
    auto clip = ClipLibrary::load(library->assetsDir(), t[0], errors);
    if (!clip) {
        std::string message;
        // Joins the errors into one message with "; ". A refused reference has no file, so its
        // bare message is used.
        for (const auto& e : errors) message += (message.empty() ? "" : "; ") + (e.file.empty() ? e.message : e.text());
        return message;
    }
    // For "doors/Open" this stores the clip, the name "Open" and the full reference as written.
    r = {std::move(clip), baseName(t[0]), t[0]};
    return {};
}

}  // namespace vt
