/*
 * Turns box style parameters into a string of CSS declarations and compares it exactly, so spacing
 * and order count as well as values. Parameters are normally translated key by key, but a full_css
 * entry replaces that translation altogether.
 */
#include <gtest/gtest.h>

#include "content/core/params/style_params_css.h"

namespace vlm {
namespace {

TEST(ContentParamsStyleCss, BoxStyleKeysGiveTheirDeclarationsInOrder) {
  struct Row {
    const char* params;
    const char* css;
  };
  // A zero border_width hands over to the single sides, where a missing colour becomes #000000 and
  // a side of width 0 writes nothing. Opacity is a percentage padded to two digits: 50 gives .50
  // and 5 gives .05. Ready-made bordercss wins over border_width. Active CSS is wrapped in an a
  // element ahead of the rest, while licss is passed on still encoded at the end, with its key and
  // ampersands.
  for (const Row& r : {
           Row{"", ""},
           Row{"&border_width=2&border_color=ff0000&", "border: 2px solid #ff0000;"},
           Row{"&border_width=0&border_t=TRUE&border_t_width=1&border_b=TRUE&border_b_width=2&",
               "border-top: 1px solid #000000;border-bottom: 2px solid #000000;"},
           Row{"&border_t=TRUE&border_t_width=0&", ""},
           Row{"&bg_color=none&", ""},
           Row{"&bg_color=ffffff&background=a%20b.png&background-repeat=no-repeat&",
               "background: #ffffff url(../extimages/a b.png) no-repeat;"},
           Row{"&background=a.png&", "background:  url(../extimages/a.png);"},
           Row{"&upd=TRUE&div_width=50%&div_height=auto&", "width:50%;height:auto;"},
           Row{"&div_specifywidth=TRUE&div_width=250&div_widthpx=px&", "width:250px;"},
           Row{"&position=absolute&left=10&top=20&zindex=5&", "position:absolute;left:10px;top:20px;z-index:5;"},
           Row{"&position=relative&", "position:relative;left:;top:;"},
           Row{"&opa=TRUE&opa_value=50&", "opacity:.50;"},
           Row{"&opa=TRUE&opa_value=5&", "opacity:.05;"},
           Row{"&opa=TRUE&", ""},
           Row{"&BG_COLOR=ff0000&", "background: #ff0000;"},
           Row{"&div_display=flex&overflowx=auto&float=left&", "display:flex;overflow:auto;float:left;"},
           Row{"&bg_color=111111&bg_color=222222&", "background: #111111;"},
           Row{"&bordercss=border%3A1px%20dotted%20red%3B&border_width=5&", "border:1px dotted red;"},
           Row{"&backgroundcssactive=color%3Ared%3B&bg_color=000000&", "<a>color:red;</a>background: #000000;"},
           Row{"&pad_top=5px&pad_right=5&pad_bottom=5&pad_left=5&", "padding:5px;"},
           Row{"&bg_color=ff0000&licss=color%3Ared&x=1&", "background: #ff0000;&licss=color%3Ared&"},
       })
    EXPECT_EQ(StyleParamsToCss(r.params), r.css) << r.params;
}

TEST(ContentParamsStyleCss, FullCssReplacesEveryOtherKey) {
  // Keys on both sides of full_css are ignored, so its position in the string does not matter.
  EXPECT_EQ(StyleParamsToCss("&border_width=2&full_css=color%3Ared%3B&bg_color=ffffff&"), "color:red;");
  // The active variant is kept beside full_css and follows it inside its own a element.
  EXPECT_EQ(StyleParamsToCss("&full_css=color%3Ared%3B&full_css_active=color%3Ablue%3B&"),
            "color:red;<a>color:blue;</a>");
  // Presence tests are exact: a key spelt in capitals is read by the parts.
  EXPECT_EQ(StyleParamsToCss("&FULL_CSS=x&bg_color=ff0000&"), "background: #ff0000;");
}

}  // namespace
}  // namespace vlm
