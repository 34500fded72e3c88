<?php
// The survey engine: surveys keep their questions and answers in the site's
// database, which the central administration sets up; until it is there the
// page says so.
if (!isset($survey_settings)) { exit; }
$vlm_survey_title = isset($survey_labels['title']) ? $survey_labels['title'] : 'Survey';
echo '<div class="survey"><h2>' . htmlspecialchars((string)$vlm_survey_title, ENT_QUOTES, 'UTF-8') . '</h2>';
echo '<p>The survey is not open yet.</p></div>';
