/*
 * Shows an avatar from the nearest place that has it: the pictures seen in this run, then the
 * saved file, then the server. Positive indices take that path through LoadImage, while the others
 * are resolved to a sprite at once. A picture from the file or the server is remembered in Seen,
 * and a downloaded one is also saved. Both paths raise the requests counter, and a download is
 * shown only if its number is still the latest when it arrives.
 */
#include "data/account/UiAvatarLoader.h"

#include "core/helpers/CoreEx.h"
#include "data/config/GlobalFactory.h"
#include "data/server/Online.h"
#include "engine/device/Folders.h"

HALVIK_REGISTER(UiAvatarLoader)

namespace {

using ImageInfo = UiAvatarLoader::ImageInfo;

std::optional<Pixels> DecodeAvatar(std::string_view bytes)
{
    // The size is measured first, so that a picture with too long a side is never decoded. One
    // that cannot be measured gets an empty size, which is refused because a side must be at least
    // 1.
    return AvatarFile::IsAcceptable(Pixels::Measure(bytes).value_or(Vec2i{})) ? Pixels::Decode(bytes) : std::nullopt;
}

std::string CacheKey(int id)
{
    return fmt::format("avatars_{}", id);
}

/// The pictures that this run has seen. Parsing a saved one takes several frames, and lists show the same few often.
/// They are those of the folders in use, as the saved ones are: games may run one after another in a process, as tests
/// and tools do.
std::map<int, Pixels>& Seen()
{
    static std::string folder;
    static std::map<int, Pixels> seen;
    if (folder != Folders::Current().data) {
        folder = Folders::Current().data;
        seen.clear();
    }
    return seen;
}

Shared<Texture> Remember(int id, Shared<Texture> texture)
{
    // A null texture is not remembered, so a picture that is missing now is looked for again next
    // time. What is kept is the pixels, from which Recall creates a new texture for each later
    // request.
    if (texture)
        Seen()[id] = texture->Read();
    return texture;
}

Shared<Texture> Recall(int id)
{
    const std::map<int, Pixels>& seen = Seen();
    const auto found = seen.find(id);
    return found != seen.end() ? Texture::Create(found->second) : Remember(id, UiAvatarLoader::LoadFromFile(id));
}

} // namespace

UiAvatarLoader& UiAvatarLoader::Setup(int index, Callback callback)
{
    if (index > 0) {
        LoadImage(index, std::move(callback));
        return *this;
    }
    // ~index maps -1 to character 0 and -2 to character 1. Index 0, or a character that does not
    // load, ends at the default picture.
    const Shared<StoryCharacter> character = index < 0 ? GlobalFactory::Characters::Load(~index) : nullptr;
    return character ? Setup(character->face) : ResetImage();
}

UiAvatarLoader& UiAvatarLoader::Setup(Shared<Sprite> sprite)
{
    // A download still under way no longer matches the counter and will not call Finish, so the
    // indicator has to be hidden here.
    ++requests;
    ShowIndicator(false);
    avatarImage->sprite = std::move(sprite);
    return *this;
}

UiAvatarLoader& UiAvatarLoader::ResetImage()
{
    return Setup(GlobalFactory::Instance().defaultAvatar);
}

void UiAvatarLoader::SetupWithDelay(int decisecondDelay, int index, Callback callback)
{
    // The cast comes before the division to keep the fraction: 5 gives 0.5 seconds, where whole
    // numbers would give 0.
    Tasks::Start(SetupLater(static_cast<float>(decisecondDelay) / 10, index, std::move(callback)));
}

Task UiAvatarLoader::SetupLater(float seconds, int index, Callback callback)
{
    // Not a task of this component, which would end if a list hid the row meanwhile.
    const Ref<UiAvatarLoader> self = this;
    if (seconds > 0)
        co_await RealSeconds(seconds);
    if (self)
        self->Setup(index, std::move(callback));
}

void UiAvatarLoader::LoadImage(int index, Callback callback)
{
    const int request = ++requests;
    // Raising the counter first makes earlier downloads stale even when the picture is at hand.
    // The callback then runs before LoadImage returns.
    if (const Shared<Texture> cached = Recall(index))
        return Finish(cached, callback);
    ShowIndicator(true);
    GetRemoteTexture(
        index, [self = Ref{this}, request, index, callback = std::move(callback)](const Shared<Texture>& texture) {
            // The picture is kept even if the widget is gone or wants another by now. When several
            // rows download the same one, the first to arrive saves it and the rest skip the
            // writing.
            if (texture && !Seen().contains(index))
                SaveToFile(index, *Remember(index, texture));
            if (self && self->requests == request)
                self->Finish(texture, callback);
        });
}

void UiAvatarLoader::Finish(const Shared<Texture>& texture, const Callback& callback)
{
    ShowIndicator(false);
    if (texture)
        avatarImage->sprite = Sprite::Create(texture);
    CoreEx::SafeInvoke(callback, texture != nullptr);
}

void UiAvatarLoader::ShowIndicator(bool isShown)
{
    if (loading)
        loading->SetActive(isShown);
}

void UiAvatarLoader::GetRemoteTexture(int index, std::function<void(Shared<Texture>)> callback)
{
    const std::string url = fmt::format("{}avatars/{}.jpg", Halvik::Online::OnlineDomain(), index);
    Web::Send({.url = url}, [url, callback = std::move(callback)](const WebReply& reply) {
        const bool hasArrived = reply.failure == WebReply::Failure::None;
        // A body that arrived can still be refused, as no picture or as one of an unacceptable
        // size. The callback is then given null, as it is after a failed request.
        auto pixels = hasArrived ? DecodeAvatar(reply.body) : std::nullopt;
        if (!pixels)
            Log::Info("{}, URL:{}", hasArrived ? "not a picture" : reply.error, url);
        callback(pixels ? Texture::Create(std::move(*pixels)) : nullptr);
    });
}

Shared<Texture> UiAvatarLoader::LoadFromFile(int id)
{
    std::optional<ImageInfo> image;
    // A file that is missing, unreadable or unsound gives null alike. LoadImage then downloads the
    // picture, and saving it replaces the bad file.
    if (const std::optional<std::string> json = Halvik::PrefsEx::GetUntypedJson(CacheKey(id)))
        image = AvatarFile::Read(*json);
    return image && image->IsSound() ? Texture::Create({{image->width, image->height}, std::move(image->bytes)})
                                     : nullptr;
}

void UiAvatarLoader::SaveToFile(int id, const Texture& texture)
{
    Pixels pixels = texture.Read();
    // The format is left at its default, Rgba, the one value that IsSound accepts when the file is
    // read back.
    Halvik::PrefsEx::SetUntypedJson(
        CacheKey(id),
        AvatarFile::Write({.width = pixels.size.x, .height = pixels.size.y, .bytes = std::move(pixels.rgba)}));
}
