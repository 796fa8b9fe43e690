#pragma once
// The service facade's page openers: an address in the system browser (or the app of its
// scheme). Failures are ignored; only https and the store schemes are ever opened.
#include <string>

class SysUtil {
  public:
    static void openUrl(const std::string& url);
    static void openPrivacyPolicy();
    static void openLineFriend();
    // The maker's contact page, told the game, its version and the player's id.
    static void openContact();
    // The store's review page, through the maker's server.
    static void openReview();
};
