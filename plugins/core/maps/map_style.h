// The colour styling of a map, one rule per map feature, kept as a text of
// "<feature>values</feature>" entries (seven "|"-ended fields: simplified,
// invert lightness, colour, hue, saturation, lightness, gamma) and written
// as the map service's style rules.
#pragma once
#include <string>

namespace vlm {

class MapStyle {
 public:
  // The features in the order their rules are written.
  static constexpr const char* kFeatures[] = {"all",  "administrative", "landscape", "points of interest",
                                              "road", "transit",        "water"};

  // Loads a style text and selects the first feature it holds ("all" when empty).
  void SetText(const std::string& text);
  // Stores the current feature, then the whole text.
  std::string GetText();
  void Clear() { styleText_.clear(); }
  void SelectFeature(const std::string& name);
  void StoreFeature();
  std::string GetFeatureValues(std::string name) const;
  std::string FeatureToScript(const std::string& name);
  // "var styles = [...]" and the call that applies them to `map`; "" with no rules.
  std::string ToScript();

  std::string currentFeature = "all";
  bool simplified = false, invertLightness = false;
  std::string color, hue;             // six hex digits, "" when unset
  int saturation = 1, lightness = 1;  // 1 means unset
  double gamma = 1.0;                 // 1 means unset

 private:
  std::string styleText_;
};

}  // namespace vlm
