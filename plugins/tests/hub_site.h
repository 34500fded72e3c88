// A project's settings open for one hub test, with the HTML5 openers, and a
// generator table whose kinds answer with fixed outputs and note their calls.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugins/core/hub/plugin_generators.h"
#include "site/core/project/project_values.h"
#include "site/testing/settings_sandbox.h"

namespace vlm::testing {

class HubSite : public ::testing::Test {
 protected:
  void SetUp() override {
    box.WriteWebIni("[Settings]\r\n");
    settings = box.Open();
    previous_ = SetWebIni(settings.get());
    projectValues() = {};
    SetHtmlFlavour(projectValues(), "HTML5", "");
    page.projectFolder = box.Project();
    page.pageFolder = "shop/";
    page.pageFolderPath = box.Project() + "web/shop/";
    page.suffix = "&RVBGCOLOR=16777215&FRAMES=FALSE&";
  }
  void TearDown() override { SetWebIni(previous_); }

  // Kind answers Out for every marker; the markers it got are noted.
  void Answer(const std::string& kind, PluginOutput out) {
    generators.Add(kind, [this, kind, out](const std::string& marker, const PluginCall& call) {
      calls.push_back(kind + " " + std::to_string(call.rssCounter) + " " + marker);
      return out;
    });
  }

  SettingsSandbox box;
  std::unique_ptr<TWebIni> settings;
  PluginPage page;
  PluginGenerators generators;
  std::vector<std::string> calls;

 private:
  TWebIni* previous_ = nullptr;
};

inline PluginOutput Out(std::string html, std::string css = {}) {
  PluginOutput out;
  out.html = std::move(html);
  out.css = std::move(css);
  return out;
}

inline std::string Marker(const std::string& kind, const std::string& settings = "a=1") {
  return "<PLUGIN>%" + kind + "&type=PLUGIN&" + settings + "&%<\\PLUGIN>";
}

inline std::string Page(const std::string& body, const std::string& head = "<!--scripts--><!--endscripts-->") {
  return "<!DOCTYPE html>\r\n<html><head><title>t</title>" + head + "</head>\r\n<body>\r\n" + body +
         "\r\n</body></html>\r\n";
}

}  // namespace vlm::testing
