#pragma once
// The consent service as the shell reads it. On the desktop no consent is required.
class MyUMP {
  public:
    // True when the consent is obtained or not required.
    bool isConsentObtained = true;
    bool canRequestAds = true;
};
