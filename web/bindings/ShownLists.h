#pragma once
// What the question pages show beside each question (present/ReadingShown),
// as the three lists the page's script reads: the marks, which are wrong,
// and the notes under them.
#include "present/ReadingShown.h"

#include <string>
#include <vector>

std::vector<std::string> MarksOf(const std::vector<TQuestionShown>& shown);
std::vector<bool> WrongOf(const std::vector<TQuestionShown>& shown);
std::vector<std::string> NotesOf(const std::vector<TQuestionShown>& shown);
