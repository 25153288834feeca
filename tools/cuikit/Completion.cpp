// cuikit interface bash|man: the tool's own verbs and options, read from the parser, as a bash
// completion script or as the verbs section of the manual page. The build makes both from the
// built tool, so they follow every option a verb gains or loses. The verb is hidden from --help.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Tool.h"

namespace cuikit::tool {

namespace {

std::vector<const CLI::App*> visibleVerbs(const CLI::App& app) {
  return app.get_subcommands([](const CLI::App* verb) { return !verb->get_group().empty(); });
}

std::vector<const CLI::Option*> namedOptions(const CLI::App& app) {
  return app.get_options([](const CLI::Option* option) { return option->nonpositional(); });
}

// Every spelling of an option: -o and --output.
std::vector<std::string> spellings(const CLI::Option* option) {
  std::vector<std::string> names;
  for (const std::string& name : option->get_snames()) names.push_back("-" + name);
  for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
  return names;
}

bool takesValue(const CLI::Option* option) { return option->get_items_expected_max() > 0; }

std::string joined(const std::vector<std::string>& words, const std::string& between = " ") {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : between) + word;
  return text;
}

// The options a verb accepts after its name: its own, and the tool's when it passes them on.
std::vector<const CLI::Option*> optionsAfter(const CLI::App& app, const CLI::App& verb) {
  std::vector<const CLI::Option*> options = namedOptions(verb);
  if (verb.get_fallthrough())
    for (const CLI::Option* option : namedOptions(app)) options.push_back(option);
  return options;
}

std::string valueOptions(const std::vector<const CLI::Option*>& options) {
  std::vector<std::string> names;
  for (const CLI::Option* option : options)
    if (takesValue(option))
      for (const std::string& name : spellings(option)) names.push_back(name);
  return joined(names, "|");
}

std::string allSpellings(const std::vector<const CLI::Option*>& options) {
  std::vector<std::string> names;
  for (const CLI::Option* option : options)
    for (const std::string& name : spellings(option)) names.push_back(name);
  return joined(names);
}

// One branch of the completion: after an option that takes a value nothing is offered (bash
// completes a file name); a word that starts with "-" completes as one of the options; any
// other word as `others` (the verbs before a verb, file names after it).
void bashBranch(std::ostream& out, const std::string& label,
                const std::vector<const CLI::Option*>& options, const std::string& others) {
  out << "    " << label << ")\n";
  if (std::string values = valueOptions(options); !values.empty())
    out << "      case $prev in " << values << ") return 0 ;; esac\n";
  out << "      if [[ $cur == -* ]]; then\n"
      << "        COMPREPLY=($(compgen -W '" << allSpellings(options) << "' -- \"$cur\"))\n";
  if (!others.empty())
    out << "      else\n"
        << "        COMPREPLY=($(compgen -W '" << others << "' -- \"$cur\"))\n";
  out << "      fi ;;\n";
}

// The verb is the first word that names one, past the values of the tool's own options.
std::string bashScript(const CLI::App& app) {
  std::vector<const CLI::App*> verbs = visibleVerbs(app);
  std::vector<std::string> verbNames;
  for (const CLI::App* verb : verbs) verbNames.push_back(verb->get_name());
  std::vector<const CLI::Option*> before = namedOptions(app);

  std::ostringstream out;
  out << "# bash completion for cuikit, made from the tool's own options\n"
      << "_cuikit() {\n"
      << "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} verb= i\n"
      << "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      << "    case ${COMP_WORDS[i]} in\n";
  if (std::string values = valueOptions(before); !values.empty())
    out << "      " << values << ") ((i++)) ;;\n";
  out << "      " << joined(verbNames, "|") << ") verb=${COMP_WORDS[i]}; break ;;\n"
      << "    esac\n"
      << "  done\n"
      << "  COMPREPLY=()\n"
      << "  case $verb in\n";
  bashBranch(out, "''", before, joined(verbNames));
  for (const CLI::App* verb : verbs)
    bashBranch(out, verb->get_name(), optionsAfter(app, *verb), "");
  out << "  esac\n"
      << "  return 0\n"
      << "}\n"
      << "complete -o default -F _cuikit cuikit\n";
  return out.str();
}

// Text as roff reads it: backslashes and hyphens escaped, no line taken for a request.
std::string roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string optionTerm(const CLI::Option* option) {
  std::vector<std::string> names;
  for (const std::string& name : spellings(option)) names.push_back("\\fB" + roff(name) + "\\fR");
  std::string term = joined(names, ", ");
  if (takesValue(option)) term += " \\fI" + roff(option->get_type_name()) + "\\fR";
  return term;
}

// The VERBS section for help2man's include file: each verb with its usage, its arguments and
// its options, as its --help lists them (without --help itself).
std::string manVerbs(const CLI::App& app) {
  std::ostringstream out;
  out << "[VERBS]\n";
  for (const CLI::App* verb : visibleVerbs(app)) {
    std::vector<const CLI::Option*> positionals =
        verb->get_options([](const CLI::Option* option) { return option->get_positional(); });
    out << ".SS " << roff(verb->get_name()) << "\n"
        << ".B cuikit " << roff(verb->get_name()) << "\n"
        << "\\&[\\fIOPTIONS\\fR]";  // "\\&": help2man takes a line "[...]" for a section
    for (const CLI::Option* positional : positionals)
      out << " \\fI" << roff(positional->get_name()) << "\\fR";
    out << "\n.br\n" << roff(verb->get_description()) << "\n";
    for (const CLI::Option* positional : positionals)
      out << ".TP\n\\fI" << roff(positional->get_name()) << "\\fR"
          << (positional->get_required() ? " (required)" : "") << "\n"
          << roff(positional->get_description()) << "\n";
    for (const CLI::Option* option : namedOptions(*verb)) {
      if (option == verb->get_help_ptr()) continue;
      out << ".TP\n"
          << optionTerm(option) << (option->get_required() ? " (required)" : "") << "\n"
          << roff(option->get_description()) << "\n";
    }
  }
  return out.str();
}

}  // namespace

Verb addInterfaceVerb(CLI::App& app, const Options&) {
  auto form = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand("interface", "the verbs and options, for the build");
  command->group("");
  command->add_option("form", *form, "bash (a completion script) or man (the verbs section)")
      ->required()
      ->check(CLI::IsMember({"bash", "man"}));
  return {command, [form, &app] {
            std::cout << (*form == "bash" ? bashScript(app) : manVerbs(app));
            return 0;
          }};
}

}  // namespace cuikit::tool
