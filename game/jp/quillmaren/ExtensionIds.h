#pragma once
// Ids of the native extensions the game connects to.
#include <string_view>

namespace quillmaren::ExtensionIds {
inline constexpr std::string_view MAX = "jp.quillmaren.Max";        // ad mediation
inline constexpr std::string_view UMP = "jp.quillmaren.UMP";        // consent
inline constexpr std::string_view TENJIN = "jp.quillmaren.Tenjin";  // attribution
// The platform's analytics facility (ad-impression revenue), behind a small extension of our own.
// Push notifications (and on iOS the remote notifier), behind small extensions of our own.
inline constexpr std::string_view PUSH = "jp.quillmaren.PushNotifications";
inline constexpr std::string_view REMOTE_NOTIFIER = "jp.quillmaren.RemoteNotifier";
// Tracking authorisation and the advertising identifier, behind a small extension of our own.
inline constexpr std::string_view TRACKING = "jp.quillmaren.Tracking";
// Local notifications on the device, behind a small extension of our own.
inline constexpr std::string_view LOCAL_NOTIFICATIONS = "jp.quillmaren.LocalNotifications";
inline constexpr std::string_view FIREBASE = "jp.quillmaren.FirebaseAnalytics";
}  // namespace quillmaren::ExtensionIds
