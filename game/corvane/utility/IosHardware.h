#pragma once
// iOS hardware identifiers ("iPhone16,2") to model names, and the models whose screens
// have a notch or a dynamic island.
#include <string>
#include <string_view>

namespace corvane {

class IosHardware {
  public:
    static constexpr const char* iPhone_15_Pro_Max = "iphone_15_pro_max";
    static constexpr const char* iPhone_15_Pro = "iphone_15_pro";
    static constexpr const char* iPhone_15_Plus = "iphone_15_plus";
    static constexpr const char* iPhone_15 = "iphone_15";
    static constexpr const char* iPhone_14_Pro_Max = "iphone_14_pro_max";
    static constexpr const char* iPhone_14_Pro = "iphone_14_pro";
    static constexpr const char* iPhone_14_Plus = "iphone_14_plus";
    static constexpr const char* iPhone_14 = "iphone_14";
    static constexpr const char* iPhone_SE_3rd = "iphone_se_3rd";
    static constexpr const char* iPhone_13_Pro_Max = "iphone_13_pro_max";
    static constexpr const char* iPhone_13_Pro = "iphone_13_pro";
    static constexpr const char* iPhone_13_mini = "iphone_13_mini";
    static constexpr const char* iPhone_13 = "iphone_13";
    static constexpr const char* iPhone_12_Pro_Max = "iphone_12_pro_max";
    static constexpr const char* iPhone_12_Pro = "iphone_12_pro";
    static constexpr const char* iPhone_12_mini = "iphone_12_mini";
    static constexpr const char* iPhone_12 = "iphone_12";
    static constexpr const char* iPhone_SE_2nd = "iphone_se_2nd";
    static constexpr const char* iPhone_11_Pro_Max = "iphone_11_pro_max";
    static constexpr const char* iPhone_11_Pro = "iphone_11_pro";
    static constexpr const char* iPhone_11 = "iphone_11";
    static constexpr const char* iPhone_XR = "iphone_xr";
    static constexpr const char* iPhone_XS_Max = "iphone_xs_max";
    static constexpr const char* iPhone_XS = "iphone_xs";
    static constexpr const char* iPhone_X = "iphone_x";
    static constexpr const char* iPhone_8_Plus = "iphone_8_plus";
    static constexpr const char* iPhone_8 = "iphone_8";
    static constexpr const char* iPhone_7_Plus = "iphone_7_plus";
    static constexpr const char* iPhone_7 = "iphone_7";
    static constexpr const char* iPhone_SE = "iphone_se";
    static constexpr const char* iPhone_6s_Plus = "iphone_6s_plus";
    static constexpr const char* iPhone_6s = "iphone_6s";
    static constexpr const char* iPhone_6_Plus = "iphone_6_plus";
    static constexpr const char* iPhone_6 = "iphone_6";
    static constexpr const char* iPhone_5s = "iphone_5s";
    static constexpr const char* iPhone_5c = "iphone_5c";
    static constexpr const char* iPhone_5 = "iphone_5";
    static constexpr const char* iPhone_4s = "iphone_4s";
    static constexpr const char* iPhone_4 = "iphone_4";
    static constexpr const char* iPhone_3GS = "iphone_3gs";
    static constexpr const char* iPhone_3G = "iphone_3g";
    static constexpr const char* iPad_Pro_129_6th = "ipad_pro_12.9_6th";
    static constexpr const char* iPad_Pro_129_5th = "ipad_pro_12.9_5th";
    static constexpr const char* iPad_Pro_129_4th = "ipad_pro_12.9_4th";
    static constexpr const char* iPad_Pro_129_3rd = "ipad_pro_12.9_3rd";
    static constexpr const char* iPad_Pro_129_2nd = "ipad_pro_12.9_2nd";
    static constexpr const char* iPad_Pro_129_1st = "ipad_pro_12.9_1st";
    static constexpr const char* iPad_Pro_11_4th = "ipad_pro_11_4th";
    static constexpr const char* iPad_Pro_11_3rd = "ipad_pro_11_3rd";
    static constexpr const char* iPad_Pro_11_2nd = "ipad_pro_11_2nd";
    static constexpr const char* iPad_Pro_11_1st = "ipad_pro_11_1st";
    static constexpr const char* iPad_Pro_105_1st = "ipad_pro_10.5_1st";
    static constexpr const char* iPad_Pro_97_1st = "ipad_pro_9.7_1st";
    static constexpr const char* iPad_mini_6th = "ipad_mini_6th";
    static constexpr const char* iPad_mini_5th = "ipad_mini_5th";
    static constexpr const char* iPad_mini_4 = "ipad_mini_4";
    static constexpr const char* iPad_mini_3 = "ipad_mini_3";
    static constexpr const char* iPad_mini_2nd = "ipad_mini_2nd";
    static constexpr const char* iPad_mini_1st = "ipad_mini_1st";
    static constexpr const char* iPad_Air_5th = "ipad_air_5th";
    static constexpr const char* iPad_Air_4th = "ipad_air_4th";
    static constexpr const char* iPad_Air_3rd = "ipad_air_3rd";
    static constexpr const char* iPad_Air_2 = "ipad_air_2";
    static constexpr const char* iPad_Air_1st = "ipad_air_1st";
    static constexpr const char* iPad_10th = "ipad_10th";
    static constexpr const char* iPad_9th = "ipad_9th";
    static constexpr const char* iPad_8th = "ipad_8th";
    static constexpr const char* iPad_7th = "ipad_7th";
    static constexpr const char* iPad_6th = "ipad_6th";
    static constexpr const char* iPad_5th = "ipad_5th";
    static constexpr const char* iPad_4th = "ipad_4th";
    static constexpr const char* iPad_3rd = "ipad_3rd";
    static constexpr const char* iPad_2 = "ipad_2";
    static constexpr const char* iPad_1st = "ipad_1st";
    static constexpr const char* Unknown = "unknown";

    // The model of an identifier, compared whole and case-sensitively; "unknown" otherwise.
    static std::string find(std::string_view hardware);
    static bool hasNotch(std::string_view model);
    static bool hasDynamicIsland(std::string_view model);
};

}  // namespace corvane
