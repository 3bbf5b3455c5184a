#!/usr/bin/env bash
# expect_refusal.sh TEXT COMMAND...: passes if the command says the text and fails without crashing.
expected=$1
shift
output=$("$@" 2>&1)
status=$?
echo "$output"
((status > 0 && status < 126)) && [[ $output == *"$expected"* ]]
