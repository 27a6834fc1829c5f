# bash completion for tevra-vrml: commands, help topics, each command's options, and
# the files a command reads (VRML names, folders).

_tevra_vrml()
{
  local cur prev words cword
  _init_completion -n = || return

  local commands="info convert help"
  local topics="units lists messages"
  local reading="--unit --scale --segments --allow-outside --threads --files-from --null -0 --json --strict --verbose -v --quiet -q --help -h"
  local info_options="$reading --summary"
  local convert_options="$reading --force -f --skip-existing -s --jobs -j --base --out-unit --layout --viewpoint --no-textures"

  if [[ $cword -eq 1 ]]; then
    COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
    return
  fi
  local command=${words[1]}
  case $prev in
    --unit | --out-unit)
      COMPREPLY=($(compgen -W "mm cm m in ft 0.1in" -- "$cur"))
      return
      ;;
    --layout)
      COMPREPLY=($(compgen -W "compact reference" -- "$cur"))
      return
      ;;
    --scale | --segments | --threads | --jobs | -j)
      return
      ;;
    --files-from)
      _filedir
      return
      ;;
    --base)
      _filedir -d
      return
      ;;
  esac
  case $command in
    help)
      [[ $cword -eq 2 ]] && COMPREPLY=($(compgen -W "info convert $topics" -- "$cur"))
      ;;
    info | convert)
      if [[ $cur == -* ]]; then
        local options=$info_options
        [[ $command == convert ]] && options=$convert_options
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
      else
        _filedir '@(wrl|wrz|vrml|wrl.gz|wrz.gz|vrml.gz|WRL|WRZ|VRML)'
      fi
      ;;
  esac
} && complete -F _tevra_vrml tevra-vrml
