// The report: one self-contained HTML page that draws a model as its user would see it, built
// from the dump and the findings of the check. Every text of the file is outside input and goes
// into the page escaped; the script and the styles are constant. Sections start collapsed and
// the script only reacts to clicks and typing, so a large model costs parsing and nothing more.
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "../../host/IconFolder.h"
#include "../../host/Paths.h"
#include "../../host/Text.h"
#include "../../json/JsonWrite.h"
#include "../../menus/PopMenuImpl.h"
#include "../../section/CustSection.h"
#include "../Inspect.h"

namespace cuikit {

namespace {

namespace fs = std::filesystem;

// Text and attribute contexts alike: the five characters that can end or open markup.
std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string base64(const std::string& bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                 uint8_t(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kDigits[(v >> s) & 63];
  }
  if (i < bytes.size()) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    if (i + 1 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// The image kinds a browser shows, by extension.
struct ImageType {
  const char* extension;
  const char* mime;
};
constexpr ImageType kImageTypes[] = {
    {".png", "image/png"},   {".bmp", "image/bmp"},    {".dib", "image/bmp"},
    {".rle", "image/bmp"},   {".ico", "image/x-icon"}, {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"}, {".gif", "image/gif"},
};
constexpr uintmax_t kMaxImageBytes = 4u << 20;

const char* mimeOf(const fs::path& file) {
  std::string extension = file.extension().string();
  for (const ImageType& type : kImageTypes)
    if (equalsIgnoringCase(PdString::fromUtf8(extension).constPtr(),
                           PdString::fromUtf8(type.extension).constPtr()))
      return type.mime;
  return nullptr;
}

// The regular files of a folder by name ignoring case, listed once.
using Listing = std::map<std::u16string, fs::path>;
Listing listFolder(const fs::path& folder) {
  Listing files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
    files.emplace(foldedCopy(fromPath(it->path().filename()).view()), it->path());
  }
  return files;
}

std::string fileNameOf(const std::string& name) {
  size_t sep = name.find_last_of("\\/");
  return sep == std::string::npos ? name : name.substr(sep + 1);
}

const char* const kStyle = R"css(
body{font:13px/1.35 system-ui,"Segoe UI",sans-serif;margin:0;background:#eef0f3;color:#1d2330}
header{background:#2b3a55;color:#fff;padding:10px 16px}
header h1{font-size:18px;margin:0 0 4px}
header .facts span{margin-right:14px;opacity:.9}
header button{float:right;margin-top:-30px}
main{padding:8px 16px 40px}
details.sec{background:#fff;border:1px solid #c9ced8;border-radius:4px;margin:8px 0}
details.sec>summary{font-weight:600;font-size:15px;padding:6px 10px;cursor:pointer;background:#f6f7f9}
.body{padding:8px 12px}
h3{font-size:13px;margin:10px 0 4px;color:#44506a}
.note{color:#6b7385;font-size:12px}
.mbar{display:flex;background:#f3f3f3;border:1px solid #c8c8c8;padding:0 4px;margin-bottom:10px}
.top{position:relative;padding:4px 10px;cursor:default}
.top:hover,.top:focus-within{background:#cce4f7}
.top>.menu{display:none;position:absolute;left:0;top:100%;z-index:5}
.top:hover>.menu,.top:focus-within>.menu{display:block}
.menus{display:flex;flex-wrap:wrap;gap:14px;align-items:flex-start}
.mtitle{font-size:12px;color:#44506a;margin-bottom:2px}
.menu{background:#fff;border:1px solid #a0a0a0;box-shadow:2px 2px 4px rgba(0,0,0,.2);min-width:170px;padding:2px 0}
.mi{position:relative;display:flex;padding:3px 22px 3px 26px;white-space:nowrap;cursor:default}
.mi:hover{background:#cce4f7}
.mi .arrow{position:absolute;right:6px}
.mi>.menu{display:none;position:absolute;left:100%;top:-3px;z-index:6}
.mi:hover>.menu{display:block}
.msep{border-top:1px solid #d0d0d0;margin:3px 4px}
.u{text-decoration:underline}
.tb{display:inline-block;vertical-align:top;margin:0 12px 10px 0}
.tbname{font-size:12px;color:#44506a}
.tbrow{display:flex;align-items:center;background:#f0f0f0;border:1px solid #c0c0c0;border-radius:3px;padding:2px;gap:1px}
.btn{position:relative;display:inline-flex;align-items:center;padding:2px;border:1px solid transparent;border-radius:2px}
.btn:hover{border-color:#7eb4ea;background:#e5f1fb}
.fly::after{content:"";position:absolute;right:1px;bottom:1px;border:3px solid transparent;border-right-color:#333;border-bottom-color:#333}
.fly>.pop{display:none;position:absolute;left:0;top:100%;z-index:5}
.fly:hover>.pop{display:flex}
.vsep{width:1px;align-self:stretch;background:#b0b0b0;margin:2px 3px}
.ctl{border:1px solid #a8a8a8;background:#fff;padding:1px 4px;min-width:90px;font-size:12px;display:inline-flex;justify-content:space-between;gap:6px}
.ic{display:inline-block;width:16px;height:16px;background-size:contain;background-repeat:no-repeat;background-position:center;flex:none}
.ic.l{width:32px;height:32px}
.ic.none{background:repeating-linear-gradient(45deg,#e3e6ec,#e3e6ec 3px,#d1d6df 3px,#d1d6df 6px);border:1px dashed #8b93a5;box-sizing:border-box;font-size:8px;line-height:14px;text-align:center;color:#40485a;overflow:hidden}
.ic.l.none{font-size:11px;line-height:30px}
.ic.blank{visibility:hidden}
.ribbon{border:1px solid #b9c0cc;background:#f7f8fa}
.tabs{display:flex;gap:2px;background:#2b579a;padding:4px 4px 0}
.tabs button{border:0;background:transparent;color:#fff;padding:4px 12px;font:inherit;cursor:pointer}
.tabs button.on{background:#f7f8fa;color:#1d2330;border-radius:3px 3px 0 0}
.tabs button.ctx{color:#ffd97a}
.tabs button.ctx.on{color:#8a5a00}
.page{display:none;padding:4px;gap:4px;align-items:stretch;overflow-x:auto}
.page.on{display:flex}
.panel{display:flex;flex-direction:column;border-right:1px solid #cfd4dd;padding:0 4px;min-width:60px}
.pbody{display:flex;flex-direction:column;gap:2px;flex:1}
.ptitle{text-align:center;font-size:11px;color:#555;background:#e6e9ee;margin-top:3px;padding:1px 14px;position:relative}
.dbl{position:absolute;right:2px;bottom:0;font-size:11px;cursor:default}
.slide{border-top:1px dashed #aab;margin-top:3px;padding-top:3px}
.row{display:flex;gap:2px;align-items:flex-start}
.stack{display:flex;flex-direction:column;gap:1px}
.rb{display:inline-flex;align-items:center;gap:3px;padding:1px 3px;border:1px solid transparent;border-radius:2px;position:relative;white-space:nowrap}
.rb:hover{border-color:#7eb4ea;background:#e5f1fb}
.rb.big{flex-direction:column;padding:2px 4px;min-width:44px;text-align:center}
.rb.bigh{min-width:0}
.rb .dd{font-size:9px}
.rb>.menu{display:none;position:absolute;left:0;top:100%;z-index:5}
.rb:hover>.menu{display:block}
.rsep{width:1px;align-self:stretch;background:#c0c6d0;margin:0 3px}
.rsep.sp{background:transparent}
table{border-collapse:collapse;width:100%}
th,td{border:1px solid #d5d9e0;padding:2px 6px;text-align:left;vertical-align:top}
th{background:#f0f2f5}
td code,code{font:12px ui-monospace,monospace;white-space:pre-wrap;word-break:break-all}
input[type=search]{width:320px;padding:3px;margin-bottom:6px}
.tag{background:#e4e8f0;border-radius:8px;padding:0 6px;margin-right:3px;font-size:11px}
.hit{outline:2px solid #e0332f;outline-offset:1px}
.find li{margin:2px 0}
.off{opacity:.55}
a{color:#1f5fbf}
)css";

// Clicks and typing only: nothing runs over the model when the page loads.
const char* const kScript = R"js(
(function(){
function showPage(p){var r=p.parentElement;r.querySelectorAll(':scope>.page').forEach(function(x){x.classList.toggle('on',x===p)});
 var b=r.querySelectorAll(':scope>.tabs>button');b.forEach(function(x){x.classList.toggle('on',x.getAttribute('data-tab')===p.id)})}
function openTo(id){var el=document.getElementById(id);if(!el)return;
 for(var p=el;p;p=p.parentElement){if(p.tagName==='DETAILS')p.open=true;if(p.classList&&p.classList.contains('page'))showPage(p)}
 var old=document.querySelector('.hit');if(old)old.classList.remove('hit');el.classList.add('hit');el.scrollIntoView({block:'center'})}
document.addEventListener('click',function(e){
 var t=e.target.closest('[data-tab]');if(t){var p=document.getElementById(t.getAttribute('data-tab'));if(p)showPage(p);return}
 var a=e.target.closest('a[href^="#at/"]');if(a){e.preventDefault();openTo(a.getAttribute('href').slice(1));return}
 if(e.target.id==='expand')document.querySelectorAll('details').forEach(function(d){d.open=true})});
var q=document.getElementById('q');if(q)q.addEventListener('input',function(){var w=q.value.toLowerCase();
 document.querySelectorAll('#macros tbody tr').forEach(function(r){r.hidden=w!==''&&r.textContent.toLowerCase().indexOf(w)<0})});
if(location.hash==='#all')document.querySelectorAll('details').forEach(function(d){d.open=true});
else if(location.hash.indexOf('#at/')===0)openTo(decodeURIComponent(location.hash.slice(1)));
})();
)js";

std::string str(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
int num(const Json& object, const char* key, int fallback = 0) {
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
std::string tripleText(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_object() ? str(*it, "text") : std::string();
}
const Json& list(const Json& object, const char* key) {
  static const Json kEmpty = Json::array();
  auto it = object.find(key);
  return it != object.end() && it->is_array() ? *it : kEmpty;
}
std::string folded(const std::string& text) { return foldedUtf8(text); }

enum class MenuRole { PullDown, Shortcut, Other };
// The menu's role by its "POPn" aliases, by the pop menu family's own rules.
MenuRole roleOf(const Json& menu) {
  bool shortcut = false;
  for (const Json& alias : list(menu, "aliases")) {
    if (!alias.is_string()) continue;
    PdString text = PdString::fromUtf8(alias.get<std::string>());
    if (isPullDownAlias(text.view())) return MenuRole::PullDown;
    shortcut = shortcut || isContextAlias(text.view());
  }
  return shortcut ? MenuRole::Shortcut : MenuRole::Other;
}

// A menu label: "&" marks the access key, "&&" is an ampersand.
std::string menuLabel(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      if (text[i + 1] == '&') {
        out += "&amp;";
      } else {
        size_t len = 1;
        while (i + 1 + len < text.size() && (uint8_t(text[i + 1 + len]) & 0xC0) == 0x80) ++len;
        out += "<span class=\"u\">" + escape(text.substr(i + 1, len)) + "</span>";
        i += len - 1;
      }
      ++i;
      continue;
    }
    out += escape(std::string_view(&text[i], 1));
  }
  return out;
}

// The same label as plain text.
std::string plainLabel(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

const char* const kDockSides[] = {"", "floating", "top", "bottom", "left", "right"};
const char* dockSide(int side) { return side >= 0 && side <= 5 ? kDockSides[side] : ""; }

class Report {
 public:
  Report(CKvCustSection* section, Json dump, std::vector<CuikitFinding> findings,
         const PdChar* imageFolder)
      : m_dump(std::move(dump)), m_findings(std::move(findings)) {
    m_group = folded(str(m_dump["menuGroup"], "name"));
    indexModel();
    findImageFolders(section, imageFolder);
  }

  std::string page() {
    // Every element that refers to a macro is placed before the macro table names its users.
    std::string menus = menusSection(), toolbars = toolbarsSection(), ribbon = ribbonSection();
    std::string qats = quickAccessSection(), workspaces = workspacesSection();
    std::string accelerators = acceleratorsSection(), other = otherSection();
    std::string macros = macrosSection();
    std::string body = menus + toolbars + ribbon + qats + workspaces + macros + accelerators +
                       other + findingsSection();
    std::string title = str(m_dump["menuGroup"], "name");
    std::string out;
    out += "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n";
    out +=
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src data:; "
        "style-src 'unsafe-inline'; script-src 'unsafe-inline'\">\n";
    out += "<title>" + escape(title) + " \xE2\x80\x94 customization report</title>\n<style>";
    out += kStyle;
    out += imageStyles();
    out += "</style></head><body>\n<header><h1>" + escape(title);
    std::string display = str(m_dump["menuGroup"], "displayName");
    if (!display.empty() && display != title) out += " <small>(" + escape(display) + ")</small>";
    out += "</h1><div class=\"facts\">" + facts() +
           "</div><button id=\"expand\" type=\"button\">Expand all</button></header>\n<main>\n";
    out += body;
    out += "</main>\n<script>";
    out += kScript;
    out += "</script></body></html>\n";
    return out;
  }

 private:
  struct Macro {
    std::string place, name, command, help, small, large;
  };

  // ---- indexes of the model ----
  void indexModel() {
    const Json& groups = list(m_dump, "macroGroups");
    for (size_t g = 0; g < groups.size(); ++g) {
      const Json& macros = list(groups[g], "macros");
      for (size_t m = 0; m < macros.size(); ++m) {
        const Json& current = macros[m].contains("current") ? macros[m]["current"] : macros[m];
        m_macros.emplace(str(macros[m], "uid"),
                         Macro{"/macroGroups/" + std::to_string(g) + "/macros/" + std::to_string(m),
                               tripleText(current, "name"), str(current, "command"),
                               tripleText(current, "helpString"), str(current, "smallImage"),
                               str(current, "largeImage")});
      }
    }
    const Json& menus = list(m_dump, "popMenus");
    for (size_t i = 0; i < menus.size(); ++i) m_menus.emplace(folded(str(menus[i], "uid")), i);
    const Json& toolbars = list(m_dump, "toolbars");
    for (size_t i = 0; i < toolbars.size(); ++i) {
      m_toolbars.emplace(folded(str(toolbars[i], "uid")), i);
      for (const Json& alias : list(toolbars[i], "aliases"))
        if (alias.is_string()) m_toolbarAliases.emplace(folded(alias.get<std::string>()), i);
    }
    const Json& ribbon = m_dump.contains("ribbon") ? m_dump["ribbon"] : Json::object();
    const Json& panels = list(ribbon, "panelSources");
    for (size_t i = 0; i < panels.size(); ++i) m_panels.emplace(folded(str(panels[i], "uid")), i);
    const Json& tabs = list(ribbon, "tabSources");
    for (size_t i = 0; i < tabs.size(); ++i) m_tabs.emplace(folded(str(tabs[i], "uid")), i);
    const Json& qats = list(m_dump, "quickAccessToolbars");
    for (size_t i = 0; i < qats.size(); ++i) m_qats.emplace(folded(str(qats[i], "uid")), i);
  }

  template <class Map>
  static std::optional<size_t> lookUp(const Map& map, const std::string& key, bool fold = true) {
    auto it = map.find(fold ? folded(key) : key);
    if (it == map.end()) return std::nullopt;
    return it->second;
  }
  const Macro* macro(const std::string& uid) const {
    auto it = m_macros.find(uid);
    return it == m_macros.end() ? nullptr : &it->second;
  }
  // The macro an element runs: its macro reference, or a command holder of the macro kind.
  std::string macroIdOf(const Json& item) const {
    std::string id = str(item, "menuMacroID");
    if (!id.empty()) return id;
    auto it = item.find("command");
    if (it != item.end() && it->is_object() && num(*it, "commandType") == 1)
      return str(*it, "commandID");
    if (item.contains("commandType") && num(item, "commandType") == 1)
      return str(item, "commandID");
    return {};
  }
  // What hovering shows: the macro's name and command, or that it names no macro.
  std::string macroTitle(const std::string& id) const {
    if (id.empty()) return {};
    const Macro* m = macro(id);
    if (!m) return "macro " + id + " (missing)";
    std::string title = m->name.empty() ? id : m->name;
    if (!m->command.empty()) title += " \xE2\x80\x94 " + m->command;
    if (!m->help.empty()) title += "\n" + m->help;
    return title;
  }

  // ---- places: ids for elements, labels for the elements that refer to macros ----
  std::string idAt(const std::string& place, const std::string& label) {
    m_labels.emplace(place, plainLabel(label));
    if (!m_placed.insert(place).second) return {};
    return " id=\"at" + escape(place) + "\"";
  }
  // A link to the nearest element at or above a place that the page shows.
  std::string linkTo(std::string place, const std::string& text) const {
    while (!place.empty() && !m_placed.count(place)) place.erase(place.rfind('/'));
    if (place.empty()) return escape(text);
    return "<a href=\"#at" + escape(place) + "\">" + escape(text) + "</a>";
  }
  std::string labelOf(std::string place) const {
    while (!place.empty()) {
      auto it = m_labels.find(place);
      if (it != m_labels.end()) return it->second;
      place.erase(place.rfind('/'));
    }
    return {};
  }

  // ---- images ----
  void findImageFolders(CKvCustSection* section, const PdChar* imageFolder) {
    if (std::optional<fs::path> icons = iconFolder(IconFolderUse::Setting))
      m_imageFolders.push_back(listFolder(*icons));
    PdString file = section->getFileName();
    if (!file.isEmpty()) m_imageFolders.push_back(listFolder(toPath(file).parent_path()));
    if (imageFolder && *imageFolder) m_imageFolders.push_back(listFolder(toPath(imageFolder)));
  }
  // The class of an image found in one of the folders; empty when it is not there.
  std::string imageClass(const std::string& name) {
    std::u16string key = foldedCopy(PdString::fromUtf8(fileNameOf(name)).view());
    auto known = m_imageIndex.find(key);
    if (known != m_imageIndex.end())
      return known->second < 0 ? std::string() : "i" + std::to_string(known->second);
    int index = -1;
    for (const Listing& folder : m_imageFolders) {
      auto it = folder.find(key);
      if (it == folder.end()) continue;
      const char* mime = mimeOf(it->second);
      std::error_code ec;
      uintmax_t size = fs::file_size(it->second, ec);
      if (!mime || ec || size > kMaxImageBytes) continue;
      std::optional<std::string> bytes = readWholeFile(it->second);
      if (!bytes) continue;
      index = int(m_images.size());
      m_images.push_back(std::string("data:") + mime + ";base64," + base64(*bytes));
      break;
    }
    m_imageIndex.emplace(key, index);
    return index < 0 ? std::string() : "i" + std::to_string(index);
  }
  std::string imageStyles() const {
    std::string out;
    for (size_t i = 0; i < m_images.size(); ++i)
      out += ".i" + std::to_string(i) + "{background-image:url(\"" + m_images[i] + "\")}\n";
    return out;
  }
  // An icon: the image, a placeholder with the label's first letters where the image is
  // missing, an empty square where none is named.
  std::string icon(const std::string& name, bool large, const std::string& label) {
    std::string size = large ? " l" : "";
    if (name.empty() && label.empty()) return "<span class=\"ic blank" + size + "\"></span>";
    std::string cls = name.empty() ? std::string() : imageClass(name);
    if (!cls.empty()) return "<span class=\"ic " + cls + size + "\"></span>";
    std::string letters;
    for (char c : label)
      if (std::isalnum(uint8_t(c)) && letters.size() < 2) letters += c;
    std::string title = name.empty() ? "no image" : "image missing: " + name;
    return "<span class=\"ic none" + size + "\" title=\"" + escape(title) + "\">" +
           escape(letters) + "</span>";
  }

  // ---- page parts ----
  std::string facts() const {
    std::string out;
    auto fact = [&](const char* noun, size_t n) {
      out += "<span>" + std::to_string(n) + " " + noun + "</span>";
    };
    fact("macros", m_macros.size());
    fact("menus", list(m_dump, "popMenus").size());
    fact("toolbars", list(m_dump, "toolbars").size());
    fact("ribbon panels", m_panels.size());
    fact("ribbon tabs", m_tabs.size());
    fact("workspaces", list(m_dump["workspaces"], "list").size());
    fact("findings", m_findings.size());
    return out;
  }
  static std::string section(const char* key, const std::string& title, const std::string& body) {
    return std::string("<details class=\"sec\" id=\"") + key + "\"><summary>" + title +
           "</summary><div class=\"body\">\n" + body + "</div></details>\n";
  }

  // Menus: the bar with its pull-downs on hover, then every menu drawn open.
  std::string menuBox(size_t index, int depth, std::set<size_t>& path, bool withIds) {
    const Json& menu = list(m_dump, "popMenus")[index];
    std::string place = "/popMenus/" + std::to_string(index);
    std::string out = "<div class=\"menu\">";
    const Json& items = list(menu, "items");
    path.insert(index);
    for (size_t i = 0; i < items.size(); ++i) {
      const Json& item = items[i];
      std::string itemPlace = place + "/items/" + std::to_string(i);
      int type = num(item, "itemType");
      if (type == 1 || num(item, "separator")) {
        out += "<div class=\"msep\"" + (withIds ? idAt(itemPlace, "") : "") + "></div>";
        continue;
      }
      if (type == 2) {
        std::optional<size_t> sub = lookUp(m_menus, str(item, "popMenuUID"));
        std::string name = sub ? tripleText(list(m_dump, "popMenus")[*sub], "name")
                               : str(item, "popMenuUID") + " (missing)";
        std::string id =
            withIds ? idAt(itemPlace, "menu " + tripleText(menu, "name") + " \xE2\x80\xBA " + name)
                    : "";
        out += "<div class=\"mi\"" + id + "><span>" + menuLabel(name) +
               "</span><span class=\"arrow\">\xE2\x96\xB8</span>";
        if (sub && !path.count(*sub) && depth < 3) out += menuBox(*sub, depth + 1, path, false);
        out += "</div>";
        continue;
      }
      std::string name = tripleText(item, "name");
      std::string macroId = str(item, "menuMacroID");
      std::string id =
          withIds ? idAt(itemPlace, "menu " + tripleText(menu, "name") + " \xE2\x80\xBA " + name)
                  : "";
      out += "<div class=\"mi\"" + id + " title=\"" + escape(macroTitle(macroId)) + "\">" +
             menuLabel(name) + "</div>";
    }
    path.erase(index);
    return out + "</div>";
  }
  std::string menusSection() {
    const Json& menus = list(m_dump, "popMenus");
    std::string bar, pulldowns, shortcuts, others;
    for (size_t i = 0; i < menus.size(); ++i) {
      std::set<size_t> path;
      std::string name = tripleText(menus[i], "name");
      MenuRole role = roleOf(menus[i]);
      std::string aliases;
      for (const Json& a : list(menus[i], "aliases"))
        if (a.is_string()) aliases += (aliases.empty() ? "" : ", ") + a.get<std::string>();
      if (role == MenuRole::PullDown)
        bar += "<div class=\"top\" tabindex=\"0\">" + menuLabel(name) + menuBox(i, 0, path, false) +
               "</div>";
      std::string place = "/popMenus/" + std::to_string(i);
      std::string box = "<div" + idAt(place, "menu " + name) + "><div class=\"mtitle\">" +
                        menuLabel(name) + " <span class=\"note\">" + escape(aliases) +
                        "</span></div>" + menuBox(i, 0, path, true) + "</div>";
      (role == MenuRole::PullDown   ? pulldowns
       : role == MenuRole::Shortcut ? shortcuts
                                    : others) += box;
    }
    std::string body;
    if (!bar.empty()) body += "<h3>Menu bar</h3><div class=\"mbar\">" + bar + "</div>";
    if (!pulldowns.empty())
      body += "<h3>Pull-down menus</h3><div class=\"menus\">" + pulldowns + "</div>";
    if (!shortcuts.empty())
      body += "<h3>Shortcut menus</h3><div class=\"menus\">" + shortcuts + "</div>";
    if (!others.empty()) body += "<h3>Other menus</h3><div class=\"menus\">" + others + "</div>";
    if (body.empty()) body = "<p class=\"note\">No menus.</p>";
    return section("menus", "Menus (" + std::to_string(menus.size()) + ")", body);
  }

  // Toolbars: rows of buttons; a flyout shows the toolbar it opens on hover.
  std::string toolbarButtons(size_t index, bool withIds, bool withFlyouts) {
    const Json& toolbar = list(m_dump, "toolbars")[index];
    std::string place = "/toolbars/" + std::to_string(index);
    std::string tbName = tripleText(toolbar, "name");
    const Json& items = list(toolbar, "items");
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
      const Json& item = items[i];
      std::string itemPlace = place + "/items/" + std::to_string(i);
      int type = num(item, "itemType");
      std::string name = tripleText(item, type == 3 ? "flyoutName" : "name");
      std::string id = withIds ? idAt(itemPlace, "toolbar " + tbName + " \xE2\x80\xBA " +
                                                     (type == 2 ? str(item, "control") : name))
                               : "";
      if (type == 1) {
        out += "<span class=\"vsep\"" + id + "></span>";
      } else if (type == 2) {
        out += "<span class=\"ctl\"" + id + " title=\"control " + escape(str(item, "control")) +
               "\"><span>" + escape(str(item, "control")) +
               "</span><span>\xE2\x96\xBE</span></span>";
      } else if (type == 3) {
        std::optional<size_t> target = lookUp(m_toolbarAliases, str(item, "targetAlias"));
        std::string image = str(item, "smallImage");
        std::string label = name;
        if (!num(item, "useOwnIcon") && target) {
          for (const Json& b : list(list(m_dump, "toolbars")[*target], "items"))
            if (num(b, "itemType") == 0) {
              if (const Macro* m = macro(str(b, "menuMacroID"))) image = m->small;
              label = tripleText(b, "name");
              break;
            }
        }
        std::string title = "flyout " + name + " \xE2\x86\x92 " +
                            (target ? tripleText(list(m_dump, "toolbars")[*target], "name")
                                    : str(item, "targetAlias") + " (missing)");
        out += "<span class=\"btn fly\"" + id + " title=\"" + escape(title) + "\">" +
               icon(image, false, label);
        if (target && withFlyouts && *target != index)
          out += "<span class=\"pop tbrow\">" + toolbarButtons(*target, false, false) + "</span>";
        out += "</span>";
      } else {
        std::string macroId = str(item, "menuMacroID");
        const Macro* m = macro(macroId);
        std::string title = name.empty() ? macroTitle(macroId) : name + "\n" + macroTitle(macroId);
        out += "<span class=\"btn\"" + id + " title=\"" + escape(title) + "\">" +
               icon(m ? m->small : std::string(), false, name.empty() && m ? m->name : name) +
               "</span>";
      }
    }
    return out;
  }
  std::string toolbarsSection() {
    const Json& toolbars = list(m_dump, "toolbars");
    std::string body;
    for (size_t i = 0; i < toolbars.size(); ++i) {
      const Json& tb = toolbars[i];
      std::string name = tripleText(tb, "name");
      std::string place = "/toolbars/" + std::to_string(i);
      std::string id = idAt(place, "toolbar " + name);
      std::string buttons = toolbarButtons(i, true, true);
      body += "<div class=\"tb" + std::string(num(tb, "visible") ? "" : " off") + "\"" + id +
              "><div class=\"tbname\">" + escape(name) + " <span class=\"note\">" +
              escape(dockSide(num(tb, "toolbarOrient"))) + (num(tb, "visible") ? "" : ", hidden") +
              "</span></div><div class=\"tbrow\">" + buttons + "</div></div>";
    }
    if (body.empty()) body = "<p class=\"note\">No toolbars.</p>";
    return section("toolbars", "Toolbars (" + std::to_string(toolbars.size()) + ")", body);
  }

  // Ribbon items by kind and button style.
  static bool isLarge(int style) { return style == 0 || style == 1 || style == 4; }
  static bool showsText(int style) { return style != 3 && style != 4; }
  std::string ribbonItem(const Json& item, const std::string& place, const std::string& owner,
                         bool withIds) {
    int type = num(item, "type", -1);
    std::string text = str(item, "text");
    std::string macroId = macroIdOf(item);
    const Macro* m = macro(macroId);
    if (text.empty() && m) text = m->name;
    if (text.empty()) text = str(item, "id");
    std::string id = withIds ? idAt(place, owner + " \xE2\x80\xBA " + text) : "";
    if (type == 3)
      return "<span class=\"rsep" + std::string(num(item, "separatorStyle") == 2 ? " sp" : "") +
             "\"" + id + "></span>";
    if (type == 9 || type == 10) return rowsOf(item, place, owner, withIds);
    if (type == 11)
      return "<span class=\"rb\"" + id + " title=\"standard item " + escape(str(item, "id")) +
             "\">" + icon("", false, text) + "</span>";
    int style = num(item, "buttonStyle", 2);
    std::string small = str(item, "smallImage"), large = str(item, "largeImage");
    if (m) {
      if (small.empty()) small = m->small;
      if (large.empty()) large = m->large;
    }
    bool big = isLarge(style);
    std::string cls = big ? (style == 1 ? "rb bigh" : "rb big") : "rb";
    std::string title = macroTitle(macroId);
    if (type == 2 || type == 6 || type == 7) {
      // Drop-downs, controls and galleries: a field with its label.
      std::string kind = type == 2 ? "drop-down" : type == 6 ? "control" : "gallery";
      return "<span class=\"rb\"" + id + " title=\"" + escape(kind + " " + str(item, "id")) +
             "\">" + icon(small, false, "") +
             (showsText(style) || type != 2 ? "<span>" + escape(text) + "</span>" : "") +
             "<span class=\"ctl\"><span></span><span>\xE2\x96\xBE</span></span></span>";
    }
    std::string out = "<span class=\"" + cls + "\"" + id + " title=\"" + escape(title) + "\">" +
                      icon(big ? large : small, big, text);
    if (showsText(style)) out += "<span>" + escape(text) + "</span>";
    if (type == 5) {
      out += "<span class=\"dd\">\xE2\x96\xBE</span><div class=\"menu\">";
      const Json& items = list(item, "items");
      for (size_t i = 0; i < items.size(); ++i) {
        const Json& sub = items[i];
        std::string subText = str(sub, "text");
        std::string subMacro = macroIdOf(sub);
        const Macro* sm = macro(subMacro);
        if (subText.empty() && sm) subText = sm->name;
        if (num(sub, "type") == 3) {
          out += "<div class=\"msep\"></div>";
          continue;
        }
        std::string subId = withIds
                                ? idAt(place + "/items/" + std::to_string(i),
                                       owner + " \xE2\x80\xBA " + text + " \xE2\x80\xBA " + subText)
                                : "";
        out += "<div class=\"mi\"" + subId + " title=\"" + escape(macroTitle(subMacro)) + "\">" +
               escape(subText) + "</div>";
      }
      out += "</div>";
    } else if (type == 4) {
      out += "<span class=\"dd\" title=\"toggle\">\xE2\x97\x90</span>";
    }
    return out + "</span>";
  }
  // The items of a row, small ones stacked three high as a ribbon lays them out; a row panel
  // holds rows one below the other.
  std::string rowsOf(const Json& holder, const std::string& place, const std::string& owner,
                     bool withIds) {
    const Json& items = list(holder, "items");
    bool column = num(holder, "type") == 10;
    std::string out = column ? "<div class=\"stack\">" : "<div class=\"row\">";
    std::vector<std::string> stack;
    auto flush = [&] {
      if (stack.empty()) return;
      out += "<div class=\"stack\">";
      for (const std::string& s : stack) out += s;
      out += "</div>";
      stack.clear();
    };
    for (size_t i = 0; i < items.size(); ++i) {
      const Json& item = items[i];
      std::string html = ribbonItem(item, place + "/items/" + std::to_string(i), owner, withIds);
      int type = num(item, "type");
      bool small =
          !column && type != 3 && type != 9 && type != 10 && !isLarge(num(item, "buttonStyle", 2));
      if (small) {
        stack.push_back(html);
        if (stack.size() == 3) flush();
      } else {
        flush();
        out += html;
      }
    }
    flush();
    return out + "</div>";
  }
  std::string panelBox(size_t index, bool withIds) {
    const Json& panel = list(m_dump["ribbon"], "panelSources")[index];
    std::string place = "/ribbon/panelSources/" + std::to_string(index);
    std::string title = str(panel, "text");
    if (title.empty()) title = tripleText(panel, "name");
    std::string owner = "panel " + title;
    std::string id = withIds ? idAt(place, owner) : "";
    std::string out = "<div class=\"panel\"" + id + "><div class=\"pbody\">";
    const Json& items = list(panel, "items");
    bool slid = false;
    for (size_t i = 0; i < items.size(); ++i) {
      const Json& item = items[i];
      std::string itemPlace = place + "/items/" + std::to_string(i);
      if (num(item, "type") == 8) {
        // What follows a panel break shows when the panel slides out.
        if (!slid)
          out += "<div class=\"slide\"" + (withIds ? idAt(itemPlace, owner) : "") +
                 " title=\"slide-out\">";
        slid = true;
        continue;
      }
      if (num(item, "type") == 9 || num(item, "type") == 10)
        out += rowsOf(item, itemPlace, owner, withIds);
      else
        out += "<div class=\"row\">" + ribbonItem(item, itemPlace, owner, withIds) + "</div>";
    }
    if (slid) out += "</div>";
    out += "</div><div class=\"ptitle\">" + escape(title);
    auto dbl = panel.find("dialogBoxLauncher");
    if (dbl != panel.end() && dbl->is_object() && !str(*dbl, "commandID").empty()) {
      std::string dblId =
          withIds ? idAt(place + "/dialogBoxLauncher", owner + " \xE2\x80\xBA dialog box launcher")
                  : "";
      std::string what = num(*dbl, "commandType") == 1 ? macroTitle(str(*dbl, "commandID"))
                                                       : "command " + str(*dbl, "commandID");
      out += "<span class=\"dbl\"" + dblId + " title=\"" + escape("dialog box launcher: " + what) +
             "\">\xE2\x86\x98</span>";
    }
    return out + "</div></div>";
  }
  std::string ribbonSection() {
    const Json& ribbon = m_dump.contains("ribbon") ? m_dump["ribbon"] : Json::object();
    const Json& tabs = list(ribbon, "tabSources");
    const Json& panels = list(ribbon, "panelSources");
    const Json& selectors = list(ribbon, "tabSelectors");
    std::set<size_t> contextual;
    for (const Json& s : selectors)
      for (const Json& t : list(s, "tabs"))
        if (t.is_string())
          if (std::optional<size_t> tab = lookUp(m_tabs, t.get<std::string>()))
            contextual.insert(*tab);
    std::string strip, pages;
    std::set<size_t> shown;
    for (size_t i = 0; i < tabs.size(); ++i) {
      const Json& tab = tabs[i];
      std::string place = "/ribbon/tabSources/" + std::to_string(i);
      std::string name = str(tab, "text");
      if (name.empty()) name = tripleText(tab, "name");
      std::string pageId = "at" + place;
      strip += "<button type=\"button\" data-tab=\"" + escape(pageId) + "\" class=\"" +
               (i == 0 ? "on" : "") + (contextual.count(i) ? " ctx" : "") + "\"" +
               (contextual.count(i) ? " title=\"contextual tab\"" : "") + ">" + escape(name) +
               "</button>";
      std::string page = "<div class=\"page" + std::string(i == 0 ? " on" : "") + "\"" +
                         idAt(place, "tab " + name) + ">";
      const Json& refs = list(tab, "panelReferences");
      for (size_t r = 0; r < refs.size(); ++r) {
        std::optional<size_t> panel = lookUp(m_panels, str(refs[r], "panelId"));
        std::string refPlace = place + "/panelReferences/" + std::to_string(r);
        if (!panel) {
          page += "<div class=\"panel\"" + idAt(refPlace, "tab " + name) +
                  "><div class=\"pbody note\">panel " + escape(str(refs[r], "panelId")) +
                  " is missing</div></div>";
          continue;
        }
        page += panelBox(*panel, true);
        shown.insert(*panel);
      }
      pages += page + "</div>";
    }
    std::string body;
    if (!tabs.empty())
      body += "<h3>Tabs</h3><div class=\"ribbon\"><div class=\"tabs\">" + strip + "</div>" + pages +
              "</div>";
    std::string loose;
    for (size_t i = 0; i < panels.size(); ++i)
      if (!shown.count(i)) loose += panelBox(i, true);
    if (!loose.empty())
      body += "<h3>Panels on no tab</h3><div class=\"ribbon\"><div class=\"page on\">" + loose +
              "</div></div>";
    std::string rows;
    size_t unused = 0;
    for (size_t i = 0; i < selectors.size(); ++i) {
      const Json& s = selectors[i];
      const Json& selected = list(s, "tabs");
      if (selected.empty() && str(s, "uid").empty()) {
        ++unused;
        continue;
      }
      std::string place = "/ribbon/tabSelectors/" + std::to_string(i);
      std::string names;
      for (const Json& t : selected) {
        std::string uid = t.is_string() ? t.get<std::string>() : std::string();
        std::optional<size_t> tab = lookUp(m_tabs, uid);
        if (!names.empty()) names += ", ";
        names += tab ? "<a href=\"#at/ribbon/tabSources/" + std::to_string(*tab) + "\">" +
                           escape(str(tabs[*tab], "text")) + "</a>"
                     : escape(uid + " (missing)");
      }
      rows += "<tr" + idAt(place, "tab selector " + str(s, "rule")) + "><td><code>" +
              escape(str(s, "rule")) + "</code></td><td>" + escape(str(s, "displayText")) +
              "</td><td>" + names + "</td></tr>";
    }
    if (!rows.empty())
      body +=
          "<h3>Contextual tab selectors</h3><table><thead><tr><th>Rule</th><th>Shown "
          "as</th><th>Tabs</th></tr></thead><tbody>" +
          rows + "</tbody></table>";
    if (unused)
      body += "<p class=\"note\">" + std::to_string(unused) +
              " further selector rules show no tabs.</p>";
    if (body.empty()) body = "<p class=\"note\">No ribbon.</p>";
    return section("ribbon",
                   "Ribbon (" + std::to_string(tabs.size()) + " tabs, " +
                       std::to_string(panels.size()) + " panels)",
                   body);
  }

  std::string quickAccessSection() {
    const Json& qats = list(m_dump, "quickAccessToolbars");
    std::string body;
    for (size_t q = 0; q < qats.size(); ++q) {
      std::string place = "/quickAccessToolbars/" + std::to_string(q);
      std::string name = tripleText(qats[q], "name");
      std::string owner = "quick access toolbar " + name;
      body += "<div class=\"tb\"" + idAt(place, owner) + "><div class=\"tbname\">" + escape(name) +
              "</div><div class=\"tbrow\">";
      const Json& items = list(qats[q], "items");
      for (size_t i = 0; i < items.size(); ++i) {
        Json item = items[i];
        if (num(item, "type") != 3)
          item["buttonStyle"] = 3;  // a quick access toolbar shows icons only
        body += ribbonItem(item, place + "/items/" + std::to_string(i), owner, true);
      }
      body += "</div></div>";
    }
    if (body.empty()) body = "<p class=\"note\">No quick access toolbars.</p>";
    return section("qat", "Quick access toolbars (" + std::to_string(qats.size()) + ")", body);
  }

  // A workspace reference: a link when it names an element of this menu group.
  template <class Map>
  std::string referenceTo(const Json& ref, const char* key, const Map& map, const char* family,
                          const char* nameKey, bool nameIsTriple) const {
    std::string group = str(ref, "menuGroup"), id = str(ref, key);
    if (folded(group) == m_group) {
      if (std::optional<size_t> at = lookUp(map, id)) {
        const Json& target = (*familyList(family))[*at];
        std::string name = nameIsTriple ? tripleText(target, nameKey) : str(target, nameKey);
        return "<a href=\"#at" + escape(familyPlace(family) + std::to_string(*at)) + "\">" +
               escape(name.empty() ? id : name) + "</a>";
      }
      return escape(id) + " <span class=\"note\">(missing)</span>";
    }
    return escape(group + ":" + id);
  }
  const Json* familyList(const std::string& family) const {
    if (family == "popMenus" || family == "toolbars" || family == "quickAccessToolbars")
      return &list(m_dump, family.c_str());
    return &list(m_dump.at("ribbon"), family.c_str());
  }
  static std::string familyPlace(const std::string& family) {
    if (family == "popMenus" || family == "toolbars" || family == "quickAccessToolbars")
      return "/" + family + "/";
    return "/ribbon/" + family + "/";
  }
  std::string workspacesSection() {
    const Json& root = m_dump.contains("workspaces") ? m_dump["workspaces"] : Json::object();
    const Json& workspaces = list(root, "list");
    std::string body;
    for (size_t w = 0; w < workspaces.size(); ++w) {
      const Json& ws = workspaces[w];
      std::string place = "/workspaces/list/" + std::to_string(w);
      std::string name = tripleText(ws, "name");
      std::string marks;
      if (num(root, "currentIndex", -1) == int(w)) marks += " current";
      if (num(ws, "defaultWorkspace")) marks += " default";
      if (num(ws, "myWorkspace")) marks += " my workspace";
      std::string rows;
      std::string menus;
      for (const Json& pop : list(ws, "wsPops"))
        menus += "<li" + std::string(num(pop, "display") ? "" : " class=\"off\"") + ">" +
                 referenceTo(pop, "popMenuUID", m_menus, "popMenus", "name", true) + "</li>";
      if (!menus.empty()) rows += "<tr><th>Menus</th><td><ul>" + menus + "</ul></td></tr>";
      std::string bars;
      for (const Json& tb : list(ws, "wsToolbars")) {
        std::string where = num(tb, "display") ? dockSide(num(tb, "toolbarOrient")) : "hidden";
        if (num(tb, "display") && num(tb, "toolbarOrient") == 1)
          where +=
              " at " + std::to_string(num(tb, "xVal")) + ", " + std::to_string(num(tb, "yVal"));
        else if (num(tb, "display"))
          where += ", row " + std::to_string(num(tb, "dockRow")) + ", column " +
                   std::to_string(num(tb, "dockColumn"));
        bars += "<li>" + referenceTo(tb, "toolbarUID", m_toolbars, "toolbars", "name", true) +
                " <span class=\"note\">" + escape(where) + "</span></li>";
      }
      if (!bars.empty()) rows += "<tr><th>Toolbars</th><td><ul>" + bars + "</ul></td></tr>";
      std::string tabs;
      const Json& ribbon = ws.contains("wsRibbon") ? ws["wsRibbon"] : Json::object();
      for (const Json& tab : list(ribbon, "tabReferences")) {
        std::string panels;
        for (const Json& p : list(tab, "panelReferences")) {
          Json ref = p;
          ref["menuGroup"] = str(tab, "menuGroup");
          panels += (panels.empty() ? "" : ", ") +
                    referenceTo(ref, "panelId", m_panels, "panelSources", "text", false);
        }
        tabs += "<li" + std::string(num(tab, "show", 1) ? "" : " class=\"off\"") + ">" +
                referenceTo(tab, "tabId", m_tabs, "tabSources", "text", false) +
                (num(tab, "isActive") ? " <span class=\"note\">active</span>" : "") +
                (panels.empty() ? "" : " <span class=\"note\">panels:</span> " + panels) + "</li>";
      }
      if (!tabs.empty()) rows += "<tr><th>Ribbon tabs</th><td><ul>" + tabs + "</ul></td></tr>";
      const Json& qat = ws.contains("wsQat") ? ws["wsQat"] : Json::object();
      if (!str(qat, "toolbarId").empty())
        rows += "<tr><th>Quick access toolbar</th><td>" +
                referenceTo(qat, "toolbarId", m_qats, "quickAccessToolbars", "name", true) +
                "</td></tr>";
      size_t palettes = list(ws, "wsEsws").size();
      if (palettes) rows += "<tr><th>Palettes</th><td>" + std::to_string(palettes) + "</td></tr>";
      std::string settings;
      auto setting = [&](const char* label, const char* key) {
        settings +=
            std::string(settings.empty() ? "" : ", ") + label + " " + std::to_string(num(ws, key));
      };
      setting("menu bar", "menuBar");
      setting("status bar", "statusBar");
      setting("scroll bars", "scrollBars");
      setting("screen menus", "screenMenus");
      setting("navigation bar", "navigationBar");
      setting("layout/model tabs", "layoutModelTabs");
      rows += "<tr><th>Settings</th><td class=\"note\">" + escape(settings) + "</td></tr>";
      body += "<details class=\"sec\"" + idAt(place, "workspace " + name) + "><summary>" +
              escape(name) + "<span class=\"note\">" + escape(marks) +
              "</span></summary><div class=\"body\"><table>" + rows + "</table></div></details>";
    }
    if (body.empty()) body = "<p class=\"note\">No workspaces.</p>";
    return section("workspaces", "Workspaces (" + std::to_string(workspaces.size()) + ")", body);
  }

  // Who refers to each macro: every menuMacroID, and every command holder of the macro kind.
  void collectReferences(const Json& node, const std::string& place,
                         std::map<std::string, std::vector<std::string>>& out) const {
    if (node.is_object()) {
      std::string id = str(node, "menuMacroID");
      if (!id.empty()) out[id].push_back(place);
      if (num(node, "commandType") == 1 && !str(node, "commandID").empty())
        out[str(node, "commandID")].push_back(place);
      for (auto it = node.begin(); it != node.end(); ++it)
        if (it.value().is_structured() && it.key() != "macroGroups")
          collectReferences(it.value(), place + "/" + it.key(), out);
    } else if (node.is_array()) {
      for (size_t i = 0; i < node.size(); ++i)
        if (node[i].is_structured())
          collectReferences(node[i], place + "/" + std::to_string(i), out);
    }
  }
  std::string macrosSection() {
    std::map<std::string, std::vector<std::string>> refs;
    collectReferences(m_dump, "", refs);
    std::string rows;
    const Json& groups = list(m_dump, "macroGroups");
    for (size_t g = 0; g < groups.size(); ++g) {
      const Json& macros = list(groups[g], "macros");
      for (size_t i = 0; i < macros.size(); ++i) {
        std::string uid = str(macros[i], "uid");
        const Macro* m = macro(uid);
        if (!m || m->place != "/macroGroups/" + std::to_string(g) + "/macros/" + std::to_string(i))
          continue;
        const Json& current = macros[i].contains("current") ? macros[i]["current"] : macros[i];
        std::string tags;
        for (const Json& t : list(current, "tags"))
          if (t.is_string())
            tags += "<span class=\"tag\">" + escape(t.get<std::string>()) + "</span>";
        std::string users;
        auto it = refs.find(uid);
        if (it != refs.end())
          for (const std::string& place : it->second) {
            std::string label = labelOf(place);
            users += (users.empty() ? "" : "<br>") + linkTo(place, label.empty() ? place : label);
          }
        rows += "<tr" + idAt(m->place, "macro " + m->name) + "><td>" +
                escape(str(groups[g], "name")) + "</td><td>" + icon(m->small, false, "") + " " +
                escape(m->name) + "<br><span class=\"note\">" + escape(uid) +
                "</span></td><td><code>" + escape(m->command) + "</code></td><td>" +
                escape(m->help) + "</td><td>" + tags + "</td><td>" + users + "</td></tr>\n";
      }
    }
    std::string body =
        "<input type=\"search\" id=\"q\" placeholder=\"Search macros\"><table "
        "id=\"macros\"><thead><tr><th>Group</th>"
        "<th>Name</th><th>Command</th><th>Help</th><th>Tags</th><th>Used "
        "by</th></tr></thead><tbody>\n" +
        rows + "</tbody></table>";
    return section("macrosec", "Macros (" + std::to_string(m_macros.size()) + ")", body);
  }
  std::string macroLink(const std::string& id) const {
    const Macro* m = macro(id);
    if (!m) return escape(id) + (id.empty() ? "" : " <span class=\"note\">(missing)</span>");
    return "<a href=\"#at" + escape(m->place) + "\">" + escape(m->name.empty() ? id : m->name) +
           "</a>";
  }
  std::string acceleratorsSection() {
    const Json& accelerators = list(m_dump, "accelerators");
    std::string rows;
    for (size_t i = 0; i < accelerators.size(); ++i) {
      const Json& a = accelerators[i];
      std::string keys = str(a, "modifiers");
      if (!keys.empty()) keys += "+";
      keys += str(a, "key");
      rows += "<tr" + idAt("/accelerators/" + std::to_string(i), "accelerator " + keys) +
              "><td><code>" + escape(keys) + "</code></td><td>" + macroLink(str(a, "menuMacroID")) +
              "</td></tr>";
    }
    std::string body = rows.empty()
                           ? "<p class=\"note\">No accelerators.</p>"
                           : "<table><thead><tr><th>Keys</th><th>Macro</th></tr></thead><tbody>" +
                                 rows + "</tbody></table>";
    return section("accelerators", "Accelerators (" + std::to_string(accelerators.size()) + ")",
                   body);
  }

  // The families without a picture of their own: their entries and the macros they run.
  std::string otherSection() {
    std::string body;
    struct Family {
      const char* key;
      const char* title;
      const char* nameKey;  // a name triple, or empty
    };
    static constexpr Family kFamilies[] = {
        {"imageMenus", "Image menus", "dialogTitle"},
        {"tabletMenus", "Tablet menus", ""},
        {"digitizerButtonGroups", "Digitizer buttons", ""},
        {"mouseButtonGroups", "Mouse buttons", ""},
        {"doubleClickActions", "Double-click actions", "name"},
    };
    for (const Family& family : kFamilies) {
      const Json& elements = list(m_dump, family.key);
      if (elements.empty()) continue;
      std::string rows;
      for (size_t i = 0; i < elements.size(); ++i) {
        const Json& e = elements[i];
        std::string place = "/" + std::string(family.key) + "/" + std::to_string(i);
        std::string name = *family.nameKey ? tripleText(e, family.nameKey) : std::string();
        if (name.empty()) name = str(e, "uid");
        std::string aliases;
        for (const Json& a : list(e, "aliases"))
          if (a.is_string()) aliases += (aliases.empty() ? "" : ", ") + a.get<std::string>();
        if (!str(e, "dxfName").empty()) aliases = str(e, "dxfName");
        std::string what;
        const Json& items = list(e, "items");
        for (size_t j = 0; j < items.size(); ++j) {
          const Json& item = items[j];
          std::string label = tripleText(item, "displayName");
          std::string entry = num(item, "blankLine") ? "<span class=\"note\">(blank)</span>"
                                                     : (label.empty() ? "" : escape(label) + ": ") +
                                                           macroLink(str(item, "menuMacroID"));
          what +=
              "<li" +
              idAt(place + "/items/" + std::to_string(j), std::string(family.title) + " " + name) +
              ">" + entry + "</li>";
        }
        if (items.empty() && e.contains("menuMacroID"))
          what = "<li>" + macroLink(str(e, "menuMacroID")) + "</li>";
        rows += "<tr" + idAt(place, std::string(family.title) + " " + name) + "><td>" +
                escape(name) + "</td><td>" + escape(aliases) + "</td><td><ul>" + what +
                "</ul></td></tr>";
      }
      body +=
          "<h3>" + std::string(family.title) + "</h3><table><tbody>" + rows + "</tbody></table>";
    }
    size_t properties = list(m_dump, "quickProperties").size();
    if (properties)
      body += "<p class=\"note\">" + std::to_string(properties) + " quick properties entries.</p>";
    if (body.empty()) body = "<p class=\"note\">None.</p>";
    return section("other", "Image menus, tablets, buttons, double-click actions", body);
  }

  std::string findingsSection() {
    std::string items;
    for (const CuikitFinding& f : m_findings) {
      std::string label = labelOf(f.place);
      items += "<li>" + linkTo(f.place, label.empty() ? f.place : label) + ": " +
               escape(f.message) + " <span class=\"note\">" + escape(f.place) + "</span></li>";
    }
    std::string body = items.empty()
                           ? "<p class=\"note\">No findings: every reference names an element.</p>"
                           : "<ul class=\"find\">" + items + "</ul>";
    return section("findings", "Findings of the check (" + std::to_string(m_findings.size()) + ")",
                   body);
  }

  Json m_dump;
  std::vector<CuikitFinding> m_findings;
  std::string m_group;
  std::map<std::string, Macro> m_macros;
  std::map<std::string, size_t> m_menus, m_toolbars, m_toolbarAliases, m_panels, m_tabs, m_qats;
  std::set<std::string> m_placed;
  std::map<std::string, std::string> m_labels;
  std::vector<Listing> m_imageFolders;
  std::map<std::u16string, int> m_imageIndex;
  std::vector<std::string> m_images;
};

}  // namespace

}  // namespace cuikit

using namespace cuikit;

std::string cuikitReportSection(CKvCustSection* section, const PdChar* imageFolder) {
  if (!section) return {};
  try {
    Json dump = dumpJson(section);
    std::vector<CuikitFinding> findings = checkDump(dump);
    Report report(section, std::move(dump), std::move(findings), imageFolder);
    return report.page();
  } catch (...) {
    return {};
  }
}
