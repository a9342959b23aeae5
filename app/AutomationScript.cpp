/*
 * Turns script text into a list of actions plus one error for each bad line, so several mistakes
 * are reported together. Load passes the file's text to Parse, which splits it into lines, skips
 * blank ones and gives each JSON value to a LineReader of its own. The reader stops at its first
 * failed check; an empty optional means success throughout. One table of shapes drives both the
 * recognition of an action and the refusal of stray fields. Parse itself compares times, since a
 * reader sees just one line.
 */
#include "app/AutomationScript.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/services/Files.h"
#include "engine/services/JsonReader.h"

namespace app {

namespace {

using nlohmann::json;

struct ActionShape {
  ScriptActionKind kind;
  const char* keyword;
  std::set<std::string> fields;  // every field the line may have besides `t`
};

// The keyword is listed among its own fields too, so CheckFields needs no special case for it. A
// new action needs a row here, a larger array size, a case in ReadArguments and its word in
// FindShape's "no action" message, which is written out by hand.
const std::array<ActionShape, 8>& Shapes() {
  static const std::array<ActionShape, 8> shapes{{
      {ScriptActionKind::Click, "click", {"click"}},
      {ScriptActionKind::Key, "key", {"key", "down"}},
      {ScriptActionKind::Axis, "axis", {"axis", "value"}},
      {ScriptActionKind::Button, "button", {"button", "down"}},
      {ScriptActionKind::Mouse, "mouse", {"mouse", "down"}},
      {ScriptActionKind::Pointer, "pointer", {"pointer"}},
      {ScriptActionKind::Send, "send", {"send", "message", "arg"}},
      {ScriptActionKind::Quit, "quit", {"quit"}},
  }};
  return shapes;
}

bool IsAnyActionField(const std::string& key) {
  for (const ActionShape& shape : Shapes()) {
    if (shape.fields.count(key) > 0) return true;
  }
  return false;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Past a limit the reader's own message stands alone, because the text was not necessarily
// malformed JSON.
std::string ReadErrorReason(const eng::JsonReadResult<json>& read) {
  return read.pastLimit ? read.error : "not JSON (" + read.error + ")";
}

std::string Found(const json& value) { return eng::DescribeJsonValue(value); }

// Every check of one line; the first failure becomes the line's reason.
class LineReader {
 public:
  // Keeps a reference to the JSON value, which must therefore outlive the reader; in Parse both
  // last for one pass of the loop.
  LineReader(const json& line, int lineNumber) : line_(line) { action_.line = lineNumber; }

  // The order matters: FindShape proves that the keyword is present, and Pointer and the quit case
  // index the line by it without asking again. On failure the action may be half filled, so it is
  // only usable after an empty result.
  std::optional<std::string> Read() {
    if (!line_.is_object()) return "expected a JSON object such as {\"t\":1,\"quit\":true}";
    if (auto problem = ReadTime()) return problem;
    const ActionShape* shape = nullptr;
    if (auto problem = FindShape(shape)) return problem;
    action_.kind = shape->kind;
    if (auto problem = CheckFields(*shape)) return problem;
    return ReadArguments();
  }
  const ScriptAction& action() const { return action_; }

 private:
  std::optional<std::string> ReadTime() {
    if (!line_.contains("t")) return "missing \"t\" (seconds of real time)";
    const json& t = line_["t"];
    if (!t.is_number()) return "\"t\" must be a number of seconds, not " + Found(t);
    action_.t = t.get<double>();
    if (action_.t < 0) return "\"t\" must not be negative, not " + Found(t);
    return std::nullopt;
  }

  // The caller must pass a null pointer, as a non-null one means an action was already seen. A
  // line with both "click" and "key" is refused, naming them in table order whatever their order
  // in the line. The result points into the static table and so stays valid.
  std::optional<std::string> FindShape(const ActionShape*& found) {
    for (const ActionShape& shape : Shapes()) {
      if (!line_.contains(shape.keyword)) continue;
      if (found) return "more than one action (" + std::string(found->keyword) + " and " + shape.keyword + ")";
      found = &shape;
    }
    if (!found) return std::string("no action: expected one of click, key, axis, button, mouse, pointer, send, quit");
    return std::nullopt;
  }

  std::optional<std::string> CheckFields(const ActionShape& shape) const {
    for (const auto& [key, value] : line_.items()) {
      if (key == "t" || shape.fields.count(key) > 0) continue;
      // Tells a misplaced field from a misspelt one: beside "click", "down" does not go with it,
      // while "dwon" is unknown.
      if (IsAnyActionField(key)) return Quoted(key) + " does not go with " + Quoted(shape.keyword);
      return "unknown field " + Quoted(key);
    }
    return std::nullopt;
  }

  std::optional<std::string> Text(const char* key, std::string& out, bool allowEmpty) const {
    if (!line_.contains(key)) return "missing " + Quoted(key);
    const json& v = line_[key];
    if (!v.is_string()) return Quoted(key) + " must be a string, not " + Found(v);
    out = v.get<std::string>();
    if (!allowEmpty && out.empty()) return Quoted(key) + " must not be empty";
    return std::nullopt;
  }

  std::optional<std::string> Flag(const char* key, bool& out) const {
    if (!line_.contains(key)) return "missing " + Quoted(key) + " (true or false)";
    const json& v = line_[key];
    if (!v.is_boolean()) return Quoted(key) + " must be true or false, not " + Found(v);
    out = v.get<bool>();
    return std::nullopt;
  }

  std::optional<std::string> Number(const char* key, float& out) const {
    if (!line_.contains(key)) return "missing " + Quoted(key) + " (a number)";
    const json& v = line_[key];
    if (!v.is_number()) return Quoted(key) + " must be a number, not " + Found(v);
    // Converting a double beyond a float's range is undefined, not infinity.
    const double value = v.get<double>();
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
      return Quoted(key) + " must be a number within a float's range, not " + Found(v);
    }
    out = float(value);
    return std::nullopt;
  }

  // The position in the list becomes the button number, "middle" giving 2, so the order must match
  // the numbering that AutomationTarget::SetMouseButton expects.
  std::optional<std::string> MouseButton() {
    if (auto problem = Text("mouse", action_.name, false)) return problem;
    static constexpr std::array<const char*, 3> names{"left", "right", "middle"};
    for (size_t i = 0; i < names.size(); ++i) {
      if (action_.name != names[i]) continue;
      action_.mouseButton = static_cast<int>(i);
      return std::nullopt;
    }
    return "\"mouse\" must be \"left\", \"right\" or \"middle\", not " + Found(line_["mouse"]);
  }

  // [x, y] in window pixels from the top left: two numbers, neither negative.
  std::optional<std::string> Pointer() {
    const json& v = line_["pointer"];
    const std::string expected = "\"pointer\" must be [x, y] in window pixels (two numbers, not negative), not ";
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return expected + Found(v);
    const double x = v[0].get<double>(), y = v[1].get<double>();
    const double limit = std::numeric_limits<float>::max();
    // Checked while still doubles, so that the conversions to float below stay in range.
    if (x < 0 || y < 0 || x > limit || y > limit) return expected + Found(v);
    action_.x = float(x);
    action_.y = float(y);
    return std::nullopt;
  }

  std::optional<std::string> ReadArguments() {
    switch (action_.kind) {
      case ScriptActionKind::Click: return Text("click", action_.name, false);
      case ScriptActionKind::Key:
        if (auto problem = Text("key", action_.name, false)) return problem;
        return Flag("down", action_.down);
      case ScriptActionKind::Axis:
        if (auto problem = Text("axis", action_.name, false)) return problem;
        return Number("value", action_.value);
      case ScriptActionKind::Button:
        if (auto problem = Text("button", action_.name, false)) return problem;
        return Flag("down", action_.down);
      case ScriptActionKind::Mouse:
        if (auto problem = MouseButton()) return problem;
        return Flag("down", action_.down);
      case ScriptActionKind::Pointer: return Pointer();
      case ScriptActionKind::Send:
        if (auto problem = Text("send", action_.name, false)) return problem;
        if (auto problem = Text("message", action_.message, false)) return problem;
        // An empty argument is allowed, but the field itself must still be present.
        return Text("arg", action_.argument, true);
      case ScriptActionKind::Quit: {
        const json& v = line_["quit"];
        if (!v.is_boolean() || !v.get<bool>()) return "\"quit\" must be true, not " + Found(v);
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  const json& line_;
  ScriptAction action_;
};

// The carriage return counts as blank so that empty lines in files with Windows line endings are
// skipped; an empty line also finds no other character.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r") == std::string_view::npos; }

}  // namespace

AutomationScript AutomationScript::Parse(std::string_view text, std::string_view fileName) {
  AutomationScript script;
  const std::string prefix = "script " + std::string(fileName) + " line ";
  double lastTime = 0;
  int lineNumber = 0;
  size_t start = 0;
  // With "a\nb", of size 3, start goes 0, 2, 4 and the loop ends. Text ending in a newline gives
  // one last empty line at start == size, skipped as blank, and empty text yields no actions and
  // no errors.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view lineText = text.substr(start, end - start);
    start = end + 1;
    // Counted before the blank check, so reported numbers match what an editor shows.
    ++lineNumber;
    if (IsBlank(lineText)) continue;

    const std::string where = prefix + std::to_string(lineNumber) + ": ";
    const eng::JsonReadResult<json> read = eng::ReadJson(lineText);
    if (!read.value) {
      script.errors.push_back(where + ReadErrorReason(read));
      continue;
    }
    LineReader reader(*read.value, lineNumber);
    if (auto problem = reader.Read()) {
      script.errors.push_back(where + *problem);
      continue;
    }
    const ScriptAction& action = reader.action();
    // Equal times pass, so several actions can share a moment and keep their file order. A refused
    // line leaves lastTime alone: after 5, a line at 3 is an error and the next is still measured
    // against 5.
    if (action.t < lastTime) {
      script.errors.push_back(where + "\"t\" goes back in time (" + json(action.t).dump() + " after " +
                              json(lastTime).dump() + ")");
      continue;
    }
    lastTime = action.t;
    script.actions.push_back(action);
  }
  return script;
}

AutomationScript AutomationScript::Load(const std::filesystem::path& file) {
  const std::optional<std::string> text = eng::files::ReadAll(file);
  if (!text) {
    AutomationScript script;
    script.errors.push_back("script " + file.string() + ": cannot be read");
    return script;
  }
  return Parse(*text, file.string());
}

}  // namespace app
