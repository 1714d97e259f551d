/*
 * Plays keyframe clips on the properties of scene objects and their components. CrossFade turns
 * each track of a clip into a binding with a getter and a setter, and notes the value the property
 * has at that moment. Update moves the time on, and Apply evaluates the tracks, blends from the
 * noted values while a fade lasts, and writes the results. Bindings point into the clips, so the
 * clips must stay in place while one plays.
 */
#include "engine/scene/Animation.h"

#include "engine/scene/RectTransform.h"

#include <algorithm>

inline namespace Engine {
namespace {

// Maps the share of the way between two keys, 0 to 1, to the share of the change.
float Eased(AnimationTrack::Ease ease, float t)
{
    using enum AnimationTrack::Ease;
    constexpr float Overshoot = 1.7f;
    const float rest = 1 - t;
    switch (ease) {
    case Smooth:
        return SmoothStep(0, 1, t);
    case In:
        return t * t * t;
    case Out:
        return 1 - rest * rest * rest;
    case OutBack:
        // Starts at 0, runs past the goal and comes back to 1: at t = 0.5 it is already 1 + 0.25 *
        // (1.7 - 1.35) = 1.0875.
        return 1 + rest * rest * (Overshoot - (Overshoot + 1) * rest);
    case Step:
        // Holds the earlier key's value until the next key is reached.
        return 0;
    case Linear:
        break;
    }
    return t;
}

/// The floats that a field consists of; none for any other type.
std::span<float> Channels(const Field& field)
{
    const std::size_t count = field.As<float>()                       ? 1
                              : field.As<Vec2>()                      ? 2
                              : field.As<Vec3>()                      ? 3
                              : field.As<Vec4>() || field.As<Color>() ? 4
                                                                      : 0;
    // Views the field's own memory as consecutive floats, so writing to the span changes the
    // component directly.
    return {static_cast<float*>(field.value), count};
}

std::pair<Component*, std::span<float>> FindField(const SceneObject& object, std::string_view property)
{
    // "PanelGroup.alpha" splits into the type and the field. Of several components of that type,
    // the first one with a matching field is taken.
    const std::size_t dot = property.find('.');
    const TypeInfo* type = TypeInfo::Find(property.substr(0, dot));
    for (const auto& component : object.Components())
        if (type && *type->id == component->ClassId())
            for (const Field& field : type->fieldsOf(*component))
                if (field.name == property.substr(dot + 1) && !Channels(field).empty())
                    return {component.get(), Channels(field)};
    throw DataError{fmt::format("{} has no property '{}' to animate", object.Name(), property)};
}

} // namespace

HALVIK_REGISTER(Animation)

void Codec<AnimationTrack::Key>::Read(AnimationTrack::Key& key, const DataNode& node, ReadContext&)
{
    const DataNode& value = node[1];
    key.time = node[0].AsFloat();
    if (value.IsList())
        key.value = std::make_from_tuple<Vec4>(FromData<std::array<float, 4>>(value));
    else
        key.value = value.GetKind() == DataNode::Kind::Text ? FromData<Color>(value).Rgba() : Vec4{value.AsFloat()};
}

DataNode Codec<AnimationTrack::Key>::Write(const AnimationTrack::Key& key, WriteStyle)
{
    DataNode node;
    node.Add(ToData(key.time));
    // Writes four numbers whatever form the key was read from; a colour given as text comes out as
    // a list.
    node.Add(ToData(std::array{key.value.x, key.value.y, key.value.z, key.value.w}));
    return node;
}

Vec4 AnimationTrack::Evaluate(float time) const
{
    // Finds the first key later than the time. With keys at 0, 1 and 2, time 1 finds the key at 2
    // and blends by 0, which gives the value at 1 exactly. Of two keys at the same time the later
    // one wins, and the two keys blended below never share a time. There must be at least one key,
    // which Bind checks.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;
    // Unclamped, because OutBack goes above 1.
    return LerpUnclamped(next[-1].value, next->value, Eased(ease, InverseLerp(next[-1].time, next->time, time)));
}

float AnimationClip::Length() const
{
    float length = 0;
    for (const AnimationTrack& track : tracks)
        if (!track.keys.empty())
            length = std::max(length, track.keys.back().time);
    return length;
}

const AnimationClip* Animation::Clip(std::string_view name) const
{
    // Without clips, begin equals end, so an empty name then gives null as well.
    const auto found = name.empty() ? clips.begin() : std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

bool Animation::CrossFade(std::string_view name, float seconds)
{
    const AnimationClip* clip = Clip(name);
    if (!clip)
        return false;
    bindings.clear();
    for (const AnimationTrack& track : clip->tracks) {
        Binding& binding = bindings.emplace_back(Bind(track));
        // Reads the value as it is now, so a fade that interrupts another goes on from the blend
        // reached so far.
        binding.fadeFrom = binding.get();
    }
    // Looks at the clip that was playing until now, so it must precede the next line. With nothing
    // playing, the new clip takes over at once.
    fadeTime = playing ? seconds : 0;
    playing = clip;
    time = 0;
    Apply();
    return true;
}

void Animation::Validate() const
{
    // Binds each track and drops the result, so that a bad property or key order throws here and
    // not when the clip is played.
    for (const AnimationClip& clip : clips)
        for (const AnimationTrack& track : clip.tracks)
            Bind(track);
}

void Animation::OnEnable()
{
    if (playOnEnable)
        Play();
}

void Animation::Update()
{
    if (!playing)
        return;
    time += speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    Apply();
    // Checked after Apply, so the last keys are written before the clip stops. A setter run by
    // Apply may lead to Stop, hence the second test of playing.
    if (playing && !playing->loop && time >= playing->Length())
        Stop();
}

void Animation::Apply()
{
    // Only the moment wraps round; time itself runs on, so the fade is not repeated with each
    // loop. With a length of 1, time 2.5 evaluates the tracks at 0.5.
    const float moment = playing->loop ? Repeat(time, playing->Length()) : time;
    // With a fade of 0.4 seconds, the weight at 0.1 is 0.25: a quarter of the clip and three
    // quarters of the noted value.
    const float weight = time < fadeTime ? time / fadeTime : 1;
    for (std::size_t index = 0; index < bindings.size(); ++index)
        if (const Binding& binding = bindings[index]; binding.holder)
            binding.set(Lerp(binding.fadeFrom, binding.track->Evaluate(moment), weight));
}

// Finds the property by its fixed name first, then among the fields of the components. The holder
// is whichever object the pointers in the functions belong to.
Animation::Binding Animation::Bind(const AnimationTrack& track) const
{
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time))
        throw DataError{"the track of '" + track.property + "' needs keys in time order"};

    // A target that is gone leaves its track idle, rather than handing its keys to the animation's own object.
    if (!track.target && track.target.Id() != ObjectId{})
        return {&track, nullptr, [] { return Vec4{}; }, [](Vec4) {}};
    SceneObject* object = track.target ? track.target.Get() : &Owner();
    RectTransform* rect = object->AsRect();
    if (track.property == "position")
        return {&track, object, [=] { return Vec4{object->LocalPosition(), 0}; },
                [=](Vec4 value) { object->SetLocalPosition(value); }};
    // Angles are read in the range from -180 up to 180: 350 becomes -10, so a fade to 0 turns by
    // 10 degrees instead of 350.
    if (track.property == "rotation")
        return {&track, object, [=] { return Vec4{glm::mod(object->LocalEuler() + 180.0f, 360.0f) - 180.0f, 0}; },
                [=](Vec4 value) { object->SetLocalEuler(value); }};
    if (track.property == "scale")
        return {&track, object, [=] { return Vec4{object->LocalScale(), 0}; },
                [=](Vec4 value) { object->SetLocalScale(value); }};
    if (track.property == "active")
        return {&track, object, [=] { return Vec4(object->IsActiveSelf()); },
                [=](Vec4 value) { object->SetActive(value.x >= 0.5f); }};
    // For an object without a rectangle, "at" and "size" go on to the search among the component
    // fields.
    if (track.property == "at" && rect)
        return {&track, rect, [=] { return Vec4{rect->AnchoredPosition(), 0, 0}; },
                [=](Vec4 value) { rect->SetAnchoredPosition(value); }};
    if (track.property == "size" && rect)
        return {&track, rect, [=] { return Vec4{rect->Size(), 0, 0}; }, [=](Vec4 value) { rect->SetSize(value); }};

    const auto [component, channels] = FindField(*object, track.property);
    // Handles as many components as the field has: a float uses x alone, and the rest of the
    // vector is ignored when writing.
    const auto get = [channels] {
        Vec4 value;
        for (int channel = 0; channel < std::ssize(channels); ++channel)
            value[channel] = channels[channel];
        return value;
    };
    const auto set = [channels](Vec4 value) {
        for (int channel = 0; channel < std::ssize(channels); ++channel)
            channels[channel] = value[channel];
    };
    return {&track, component, get, set};
}

} // namespace Engine
